// Diagnosing a typed formula: one left-to-right scan of the text as typed that stops at the
// first problem, then the compiler itself as the last word.
#include "formula/diagnosis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "formula/alphabet.h"
#include "formula/compiler.h"
#include "formula/translatable.h"
#include "text/blanks.h"
#include "text/number_text.h"
#include "text/slip.h"
#include "text/utf8.h"

namespace {

constexpr size_t NoIndex = std::string::npos;

// Mends make a problem's suggestion; they are tried one after another, a few times at most.
constexpr int MendRounds = 16;

// Longest piece of the text quoted in an explanation before it says the fix in words instead.
constexpr size_t QuoteLimit = 32;

// A number too large to read is quoted up to this many characters.
constexpr size_t ShownDigits = 12;

// An explanation that ends in the text to write: its template, its arguments but that last one,
// and where that text stands in the mended text.
struct TWritten {
  TTemplate Form;
  std::vector<TTranslatable> Arguments;
  size_t At = 0;
  size_t Length = 0;
};

// A problem of a typed text: where it is (0-based, NoIndex for nowhere), what it is, and the
// whole text with this one problem mended ("" when no mend is clear).
struct TProblem {
  size_t Index = NoIndex;
  TTranslatable Explanation;
  std::string Mended;
  std::optional<TWritten> Written = std::nullopt;
};

// A problem at index whose explanation, form with arguments, ends in the text to write: the
// piece of mended at at, length long. Its own words and its mend are thus one text.
TProblem Writing(size_t index, TTemplate form, std::vector<TTranslatable> arguments,
                 std::string mended, size_t at, size_t length) {
  std::vector<TTranslatable> all = arguments;
  all.emplace_back(mended.substr(at, length));
  return TProblem{index, TTranslatable(form, std::move(all)), std::move(mended),
                  TWritten{form, std::move(arguments), at, length}};
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// ',' is read as the decimal point.
bool IsPoint(char c) {
  return c == '.' || c == ',';
}
// + - * / ^
bool IsOperator(char c) {
  return HasClass(c, ccOperator);
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}
std::string Replaced(const std::string& text, size_t at, size_t length, std::string_view with) {
  std::string result = text;
  result.replace(at, length, with);
  return result;
}
std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = Upper(c);
  return result;
}
// canonical (upper case) in the case of typed: lower case when typed has no upper-case letter.
std::string CaseLike(std::string_view typed, std::string_view canonical) {
  for (char c : typed) {
    if (c >= 'A' && c <= 'Z') return std::string(canonical);
  }
  std::string result(canonical);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

size_t NumberEnd(const std::string& text, size_t i) {
  size_t end = i;
  while (end < text.size() && (IsDigit(text[end]) || IsPoint(text[end]))) ++end;
  return end;
}
// Index after the ')' that closes the '(' at open, or NoIndex.
size_t GroupEnd(const std::string& text, size_t open) {
  size_t depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i + 1;
  }
  return NoIndex;
}
// End of the operand that starts at i, for quoting and mending: a number, P[1] or P[2], a name
// (with its bracketed argument when it is longer than one letter) or a bracketed group; NoIndex
// when none starts there.
size_t OperandEnd(const std::string& text, size_t i) {
  if (i >= text.size()) return NoIndex;
  if (IsCoordinateAt(text, i)) return i + 4;
  if (IsDigit(text[i]) || IsPoint(text[i])) return NumberEnd(text, i);
  if (text[i] == '(') return GroupEnd(text, i);
  if (!IsAsciiLetter(text[i])) return NoIndex;
  const size_t end = NameEnd(text, i);
  if (end - i > 1 && end < text.size() && text[end] == '(') return GroupEnd(text, end);
  return end;
}

// The function names as a list: "ABS, SIN, ..., TAN and FA".
TTranslatable FunctionNameList() {
  std::string list;
  for (size_t i = 1; i < kLastFunction; ++i) {
    if (i > 1) list += ", ";
    list += FunctionNames[i];
  }
  return {NLT_TR("Diagnosis", "%1 and %2"), {list, std::string(FunctionNames[kLastFunction])}};
}
constexpr TTemplate VariableList = NLT_TR("Diagnosis", "X, Y, T, R, S, Z, K and N");

// "1F": a byte as two hexadecimal digits.
std::string HexByte(uint8_t byte) {
  constexpr char Hex[] = "0123456789ABCDEF";
  return {Hex[byte >> 4], Hex[byte & 15]};
}

// Names of other programs and their nearest function here; short ones are too easily a
// different function to guess by spelling.
struct TAlias {
  std::string_view Name;
  std::string_view Function;
};
constexpr TAlias Aliases[] = {
    {"LOG", "LN"},      {"ATAN", "ARCTAN"}, {"ATN", "ARCTAN"}, {"ARCTG", "ARCTAN"},
    {"ASIN", "ARCSIN"}, {"ACOS", "ARCCOS"}, {"TG", "TAN"},     {"FACT", "FA"},
    {"FAC", "FA"},      {"SQUARE", "SQR"},  {"ROOT", "SQRT"},
};

// The function a misspelt name most likely means, or "".
std::string_view NearestFunction(const std::string& name) {
  for (const TAlias& alias : Aliases) {
    if (alias.Name == name) return alias.Function;
  }
  if (name.size() < 4) return {};
  for (size_t i = 1; i <= kLastFunction; ++i) {
    // COSH, SINH and TANH are other functions.
    if (name == std::string(FunctionNames[i]) + "H") return {};
  }
  for (size_t i = 1; i <= kLastFunction; ++i) {
    if (IsOneSlipApart(name, FunctionNames[i])) return FunctionNames[i];
  }
  return {};
}

// The lengths of the variables and PIs that name (upper case) is made of, or nothing.
std::optional<std::vector<size_t>> OperandPieces(std::string_view name) {
  std::vector<size_t> pieces;
  size_t i = 0;
  while (i < name.size()) {
    if (name.substr(i, 2) == "PI") {
      pieces.push_back(2);
    } else if (HasClass(name[i], ccVariable)) {
      pieces.push_back(1);
    } else {
      return std::nullopt;
    }
    i += pieces.back();
  }
  return pieces;
}
// typed with '*' between its pieces.
std::string Multiplied(std::string_view typed, const std::vector<size_t>& pieces) {
  std::string result;
  size_t at = 0;
  for (size_t length : pieces) {
    if (at > 0) result += '*';
    result += typed.substr(at, length);
    at += length;
  }
  return result;
}

// Characters that other programs or fonts give to the operators, as UTF-8.
struct TLookAlike {
  std::string_view Typed;
  std::string_view Meant;
};
constexpr TLookAlike LookAlikes[] = {
    {"\xC3\x97", "*"},      // multiplication sign
    {"\xC2\xB7", "*"},      // middle dot
    {"\xE2\x8B\x85", "*"},  // dot operator
    {"\xC3\xB7", "/"},      // division sign
    {"\xE2\x88\x92", "-"},  // minus sign
    {"\xE2\x80\x93", "-"},  // en dash
    {"\xC2\xB2", "^2"},     // superscript two
    {"\xC2\xB3", "^3"},     // superscript three
    {"\xCF\x80", "PI"},     // Greek small pi
};

// The scan: what it accepted last decides what may come next.
enum class TLast { Start, Open, Operator, Sign, Operand };

class TFormulaScan {
 public:
  explicit TFormulaScan(const std::string& text) : Text_(text) { FirstUse_.fill(NoIndex); }

  // The first problem of the text, or nothing when it is sound.
  std::optional<TProblem> Run();

  // Index of the first use of each variable letter, NoIndex for none.
  size_t FirstUse(char letter) const { return FirstUse_[static_cast<uint8_t>(letter)]; }

 private:
  struct TOpen {
    size_t Index;       // the '('
    size_t GroupStart;  // the function name before it, or the '(' itself
  };

  std::optional<TProblem> Step();
  std::optional<TProblem> ReadNumber();
  std::optional<TProblem> ReadName();
  std::optional<TProblem> AtEnd() const;
  std::optional<TProblem> EngineVerdict() const;

  TProblem Blank(size_t at) const;
  TProblem UnknownName(size_t start, size_t end) const;
  TProblem PointName(size_t start, size_t end) const;
  TProblem MissingArgument(size_t start, size_t end) const;
  TProblem MissingOperator() const;
  TProblem OperatorAfterOperator() const;
  TProblem MissingOperand(size_t at) const;
  TProblem OtherCharacter() const;

  void AcceptOperand(size_t start, size_t end) {
    OperandStart_ = start;
    At_ = end;
    Last_ = TLast::Operand;
  }
  void AcceptOperator() { LastOperator_ = At_++; }

  const std::string& Text_;
  size_t At_ = 0;  // where the scan stands
  TLast Last_ = TLast::Start;
  size_t LastOperator_ = 0;          // the last operator or sign
  size_t OperandStart_ = NoIndex;    // the start of the last whole operand
  std::vector<TOpen> Open_;          // brackets not yet closed
  std::vector<size_t> Coordinates_;  // where P[1] and P[2] stand
  std::array<size_t, 256> FirstUse_;
};

std::optional<TProblem> TFormulaScan::Run() {
  while (At_ < Text_.size()) {
    if (std::optional<TProblem> problem = Step()) return problem;
  }
  if (std::optional<TProblem> problem = AtEnd()) return problem;
  return EngineVerdict();
}

std::optional<TProblem> TFormulaScan::Step() {
  const char c = Text_[At_];
  if (IsBlank(c)) return Blank(At_);
  const bool operandStarts = IsDigit(c) || IsAsciiLetter(c) || c == '(';
  if (Last_ == TLast::Operand) {
    if (IsOperator(c)) {
      AcceptOperator();
      Last_ = TLast::Operator;
      return std::nullopt;
    }
    if (c == ')') {
      if (Open_.empty()) {
        return TProblem{At_, NLT_TR("Diagnosis", "')' closes no bracket"),
                        Replaced(Text_, At_, 1, "")};
      }
      OperandStart_ = Open_.back().GroupStart;
      Open_.pop_back();
      ++At_;
      return std::nullopt;
    }
    if (operandStarts) return MissingOperator();
    if (IsPoint(c)) return ReadNumber();  // which finds no digit before the point
    return OtherCharacter();
  }
  // An operand is due.
  if (c == '+' || c == '-') {
    if (Last_ == TLast::Operator || Last_ == TLast::Sign) return OperatorAfterOperator();
    // A sign opens the formula or follows '(': '-' is the compiler's fnNeg, '+' is dropped.
    AcceptOperator();
    Last_ = TLast::Sign;
    return std::nullopt;
  }
  if (IsOperator(c)) {
    if (Last_ == TLast::Operator || Last_ == TLast::Sign) return OperatorAfterOperator();
    return TProblem{
        At_, {NLT_TR("Diagnosis", "%1 has no left operand"), {Quoted(Text_.substr(At_, 1))}}, ""};
  }
  if (c == ')') {
    if (Last_ == TLast::Operator || Last_ == TLast::Sign) return MissingOperand(LastOperator_);
    if (Last_ == TLast::Open)
      return TProblem{At_, NLT_TR("Diagnosis", "nothing stands between '(' and ')'"), ""};
    return TProblem{At_, NLT_TR("Diagnosis", "')' closes no bracket"), Replaced(Text_, At_, 1, "")};
  }
  if (c == '(') {
    Open_.push_back({At_, At_});
    ++At_;
    Last_ = TLast::Open;
    return std::nullopt;
  }
  if (IsCoordinateAt(Text_, At_)) {
    Coordinates_.push_back(At_);
    AcceptOperand(At_, At_ + 4);
    return std::nullopt;
  }
  if (IsDigit(c) || IsPoint(c)) return ReadNumber();
  if (IsAsciiLetter(c)) return ReadName();
  return OtherCharacter();
}

std::optional<TProblem> TFormulaScan::ReadNumber() {
  const size_t start = At_;
  const size_t end = NumberEnd(Text_, start);
  const std::string number = Text_.substr(start, end - start);
  if (IsPoint(number.front())) {
    // After an operand the point is no decimal point left out, as in X,5.
    const bool digitAfter = end > start + 1 && IsDigit(number[1]) && Last_ != TLast::Operand;
    const std::string point = Quoted(number.substr(0, 1));
    if (!digitAfter) {
      return TProblem{start, {NLT_TR("Diagnosis", "%1 needs a digit before it"), {point}}, ""};
    }
    return Writing(start, NLT_TR("Diagnosis", "%1 needs a digit before it; write %2"), {point},
                   Replaced(Text_, start, 0, "0"), start, number.size() + 1);
  }
  const size_t firstPoint = number.find_first_of(".,");
  const size_t secondPoint =
      firstPoint == std::string::npos ? firstPoint : number.find_first_of(".,", firstPoint + 1);
  if (secondPoint != std::string::npos) {
    return TProblem{start + secondPoint,
                    {NLT_TR("Diagnosis", "%1 has more than one decimal point"), {Quoted(number)}},
                    ""};
  }
  if (IsPoint(number.back())) {
    return Writing(end - 1, NLT_TR("Diagnosis", "%1 needs a digit after its point; write %2"),
                   {Quoted(number)}, Replaced(Text_, end, 0, "0"), start, number.size() + 1);
  }
  // The exponent form 1E5 or 1E-5: the checker has no E but in EXP.
  if (end < Text_.size() && Upper(Text_[end]) == 'E') {
    size_t digits = end + 1;
    const bool sign = digits < Text_.size() && (Text_[digits] == '+' || Text_[digits] == '-');
    if (sign) ++digits;
    if (digits < Text_.size() && IsDigit(Text_[digits])) {
      size_t exponentEnd = digits;
      while (exponentEnd < Text_.size() && IsDigit(Text_[exponentEnd])) ++exponentEnd;
      std::string power = Text_.substr(digits, exponentEnd - digits);
      if (sign && Text_[end + 1] == '-') power = "(-" + power + ")";
      const std::string written = number + "*10^" + power;
      return Writing(
          end,
          NLT_TR("Diagnosis", "%1 is an exponent form, which a formula does not take; write %2"),
          {Quoted(Text_.substr(start, exponentEnd - start))},
          Replaced(Text_, start, exponentEnd - start, written), start, written.size());
    }
  }
  std::string decimal = number;
  for (char& c : decimal) {
    if (c == ',') c = '.';
  }
  if (std::isinf(StrtodCLocale(decimal.c_str(), nullptr))) {
    const std::string shown =
        number.size() > ShownDigits ? number.substr(0, ShownDigits) + "..." : number;
    return TProblem{
        start, {NLT_TR("Diagnosis", "%1 is too large for a number"), {Quoted(shown)}}, ""};
  }
  AcceptOperand(start, end);
  return std::nullopt;
}

std::optional<TProblem> TFormulaScan::ReadName() {
  const size_t start = At_;
  const size_t end = NameEnd(Text_, start);
  const std::string name = Upper(std::string_view(Text_).substr(start, end - start));
  if (name.size() == 1 && HasClass(name[0], ccVariable)) {
    size_t& use = FirstUse_[static_cast<uint8_t>(name[0])];
    if (use == NoIndex) use = start;
    AcceptOperand(start, end);
    return std::nullopt;
  }
  if (name == "PI") {
    AcceptOperand(start, end);
    return std::nullopt;
  }
  if (FindFunctionName(name) < 1) return UnknownName(start, end);
  if (end == Text_.size() || Text_[end] != '(') return MissingArgument(start, end);
  Open_.push_back({end, start});
  At_ = end + 1;
  Last_ = TLast::Open;
  return std::nullopt;
}

std::optional<TProblem> TFormulaScan::AtEnd() const {
  if (!Open_.empty()) {
    return TProblem{Open_.front().Index, NLT_TR("Diagnosis", "'(' is never closed"),
                    Text_ + std::string(Open_.size(), ')')};
  }
  if (Last_ == TLast::Start)
    return TProblem{NoIndex, NLT_TR("Diagnosis", "the formula is empty"), ""};
  if (Last_ != TLast::Operand) return MissingOperand(LastOperator_);
  return std::nullopt;
}

// The scan found nothing: the engine must agree. It compiles the text as the panel hands it
// over, with P[1] and P[2] made X and Y, and says where its program or operator stack ran out of
// room and whether the program leaves one value. Only a gap in the scan could make it refuse the
// text otherwise, and then its word stands.
std::optional<TProblem> TFormulaScan::EngineVerdict() const {
  std::string substituted;
  std::vector<size_t> typedIndex;  // of each byte of substituted
  size_t next = 0;
  for (size_t i = 0; i < Text_.size();) {
    typedIndex.push_back(i);
    if (next < Coordinates_.size() && Coordinates_[next] == i) {
      substituted += Text_[i + 2] == '1' ? 'X' : 'Y';
      i += 4;
      ++next;
    } else {
      substituted += Text_[i++];
    }
  }
  std::string error;
  TCompileTrace trace;
  CompileFormulaAt(substituted, error, trace);
  if (trace.Full != kNoSource) {
    return TProblem{
        typedIndex[trace.Full],
        NLT_TR("Diagnosis", "the formula is too long for the 255 slots of a compiled formula"), ""};
  }
  if (!error.empty()) {
    return TProblem{
        NoIndex, {NLT_TR("Diagnosis", "the formula is not accepted (%1)"), {error}}, ""};
  }
  if (!trace.LeavesOneValue) {
    return TProblem{NoIndex, NLT_TR("Diagnosis", "the formula does not come to exactly one value"),
                    ""};
  }
  return std::nullopt;
}

TProblem TFormulaScan::Blank(size_t at) const {
  std::string mended;
  for (char c : Text_) {
    if (!IsBlank(c)) mended += c;
  }
  return TProblem{at, NLT_TR("Diagnosis", "blanks are not allowed in a formula"), mended};
}

TProblem TFormulaScan::UnknownName(size_t start, size_t end) const {
  const std::string_view typed = std::string_view(Text_).substr(start, end - start);
  const std::string name = Upper(typed);
  if (name == "P") return PointName(start, end);
  if (name == "E") {
    return TProblem{start,
                    {NLT_TR("Diagnosis", "%1 is not a name; write EXP(1) for e"), {Quoted(typed)}},
                    Replaced(Text_, start, 1, CaseLike(typed, "EXP(1)"))};
  }
  if (name.size() == 1) {
    return TProblem{start,
                    {NLT_TR("Diagnosis", "%1 is not a variable; the variables are %2"),
                     {Quoted(typed), VariableList}},
                    ""};
  }
  // Variables run together: XY is X*Y.
  if (const auto pieces = OperandPieces(name); pieces && pieces->size() > 1) {
    const std::string product = Multiplied(typed, *pieces);
    return Writing(start, NLT_TR("Diagnosis", "%1 is not a name; write %2"), {Quoted(typed)},
                   Replaced(Text_, start, end - start, product), start, product.size());
  }
  // A function run into its argument: SINX is SIN(X).
  size_t function = 0;
  for (size_t i = 1; i <= kLastFunction; ++i) {
    if (name.starts_with(FunctionNames[i]) && FunctionNames[i].size() > function) {
      function = FunctionNames[i].size();
    }
  }
  if (function > 0) {
    if (const auto pieces = OperandPieces(std::string_view(name).substr(function))) {
      const std::string call = std::string(typed.substr(0, function)) + "(" +
                               Multiplied(typed.substr(function), *pieces) + ")";
      return Writing(start, NLT_TR("Diagnosis", "%1 is not a name; write %2"), {Quoted(typed)},
                     Replaced(Text_, start, end - start, call), start, call.size());
    }
  }
  const std::string_view nearest = NearestFunction(name);
  if (nearest.empty()) {
    return TProblem{start,
                    {NLT_TR("Diagnosis", "%1 is not a name; the functions are %2"),
                     {Quoted(typed), FunctionNameList()}},
                    ""};
  }
  const std::string meant = CaseLike(typed, nearest);
  return TProblem{
      start,
      {NLT_TR("Diagnosis", "%1 is not a function; did you mean %2? The functions are %3"),
       {Quoted(typed), meant, FunctionNameList()}},
      Replaced(Text_, start, end - start, meant)};
}

// A P that is not P[1] or P[2]: P[3], P(1), P [1] or P alone.
TProblem TFormulaScan::PointName(size_t start, size_t end) const {
  std::string compact;
  size_t firstBlank = NoIndex;
  for (size_t i = end; i < Text_.size() && compact.size() < 3; ++i) {
    if (!IsBlank(Text_[i])) {
      compact += Text_[i];
    } else if (firstBlank == NoIndex) {
      firstBlank = i;
    }
  }
  if (firstBlank != NoIndex && (compact == "[1]" || compact == "[2]")) return Blank(firstBlank);
  if (end + 1 < Text_.size() && Text_[end] == '[' &&
      (Text_[end + 1] == '1' || Text_[end + 1] == '2') &&
      (end + 2 == Text_.size() || Text_[end + 2] != ']')) {
    const std::string coordinate = std::string(1, Text_[start]) + "[" + Text_[end + 1] + "]";
    return Writing(start, NLT_TR("Diagnosis", "%1 lacks its closing bracket; write %2"),
                   {Quoted(Text_.substr(start, 3))}, Replaced(Text_, start, 3, coordinate), start,
                   coordinate.size());
  }
  if (end < Text_.size() && Text_[end] == '[') {
    return TProblem{start, NLT_TR("Diagnosis", "the point has only the coordinates P[1] and P[2]"),
                    ""};
  }
  if (end + 2 < Text_.size() && Text_[end] == '(' &&
      (Text_[end + 1] == '1' || Text_[end + 1] == '2') && Text_[end + 2] == ')') {
    const std::string coordinate = std::string(1, Text_[start]) + "[" + Text_[end + 1] + "]";
    return Writing(
        start, NLT_TR("Diagnosis", "%1 is not a coordinate: they take square brackets; write %2"),
        {Quoted(Text_.substr(start, 4))}, Replaced(Text_, start, 4, coordinate), start,
        coordinate.size());
  }
  return TProblem{start,
                  {NLT_TR("Diagnosis",
                          "%1 is not a variable; write P[1] or P[2] for the point's coordinates, "
                          "PI for pi"),
                   {Quoted(Text_.substr(start, 1))}},
                  ""};
}

// A function name without its bracketed argument.
TProblem TFormulaScan::MissingArgument(size_t start, size_t end) const {
  if (end < Text_.size() && IsBlank(Text_[end])) return Blank(end);
  const std::string typed = Text_.substr(start, end - start);
  const size_t argumentEnd = OperandEnd(Text_, end);
  // An argument followed by more of an operand, as the 10 of LN10(X), is no clear argument.
  const bool clear =
      argumentEnd != NoIndex && end < Text_.size() && Text_[end] != '(' &&
      (argumentEnd == Text_.size() || IsOperator(Text_[argumentEnd]) || Text_[argumentEnd] == ')');
  if (!clear) {
    return TProblem{start,
                    {NLT_TR("Diagnosis", "%1 needs its argument in brackets, as in %2(X)"),
                     {Quoted(typed), typed}},
                    ""};
  }
  const std::string call = typed + "(" + Text_.substr(end, argumentEnd - end) + ")";
  return Writing(start, NLT_TR("Diagnosis", "%1 needs its argument in brackets; write %2"),
                 {Quoted(typed)}, Replaced(Text_, start, argumentEnd - start, call), start,
                 call.size());
}

// An operand right after an operand, as in 2P[1] or (X+1)(X-1).
TProblem TFormulaScan::MissingOperator() const {
  const std::string left = Quoted(Text_.substr(At_ - 1, 1));
  const std::string right = Quoted(Text_.substr(At_, 1));
  const std::string mended = Replaced(Text_, At_, 0, "*");
  const size_t rightEnd = OperandEnd(Text_, At_);
  if (rightEnd != NoIndex && rightEnd - OperandStart_ <= QuoteLimit) {
    // The operand before, '*' and the operand after.
    return Writing(At_, NLT_TR("Diagnosis", "%1 is followed by %2 with no operator; write %3"),
                   {left, right}, mended, OperandStart_, rightEnd - OperandStart_ + 1);
  }
  return TProblem{
      At_,
      {NLT_TR("Diagnosis", "%1 is followed by %2 with no operator; put '*' between them"),
       {left, right}},
      mended};
}

// An operator right after an operator or a sign, as in X*-Y, 2^-1 or X**2.
TProblem TFormulaScan::OperatorAfterOperator() const {
  const char previous = Text_[LastOperator_];
  const char c = Text_[At_];
  if (c == '*' && previous == '*' && LastOperator_ + 1 == At_) {
    return TProblem{LastOperator_, NLT_TR("Diagnosis", "'**' is not a power; write ^"),
                    Replaced(Text_, LastOperator_, 2, "^")};
  }
  const std::vector<TTranslatable> operators = {Quoted(Text_.substr(At_, 1)),
                                                Quoted(Text_.substr(LastOperator_, 1))};
  if (c != '+' && c != '-') {
    return TProblem{At_, {NLT_TR("Diagnosis", "%1 may not follow %2"), operators}, ""};
  }
  // A sign after an operator goes into brackets with its operand, and after '*' or '/' with the
  // powers of that operand as well, as -Y^2 would read at the start.
  size_t end = OperandEnd(Text_, At_ + 1);
  while (end != NoIndex && previous != '^' && end < Text_.size() && Text_[end] == '^') {
    const size_t next = OperandEnd(Text_, end + 1);
    if (next == NoIndex) break;
    end = next;
  }
  if (end == NoIndex) {
    return TProblem{At_, {NLT_TR("Diagnosis", "%1 may not follow %2 at once"), operators}, ""};
  }
  const std::string wrapped = "(" + Text_.substr(At_, end - At_) + ")";
  const size_t from = Last_ == TLast::Operator ? OperandStart_ : LastOperator_;
  const size_t written = At_ - from + wrapped.size();
  const std::string mended = Replaced(Text_, At_, end - At_, wrapped);
  if (written <= QuoteLimit) {
    return Writing(At_, NLT_TR("Diagnosis", "%1 may not follow %2 at once; write %3"), operators,
                   mended, from, written);
  }
  return TProblem{At_,
                  {NLT_TR("Diagnosis",
                          "%1 may not follow %2 at once; put the sign and its operand in brackets"),
                   operators},
                  mended};
}

TProblem TFormulaScan::MissingOperand(size_t at) const {
  const bool sign = Last_ == TLast::Sign;
  const TTemplate form = sign ? NLT_TR("Diagnosis", "%1 has no operand")
                              : NLT_TR("Diagnosis", "%1 has no right operand");
  return TProblem{at, {form, {Quoted(Text_.substr(at, 1))}}, ""};
}

// A character outside the formula's alphabet.
TProblem TFormulaScan::OtherCharacter() const {
  const char c = Text_[At_];
  if (c == '[' || c == ']' || c == '{' || c == '}') {
    const bool opening = c == '[' || c == '{';
    return TProblem{
        At_,
        {NLT_TR("Diagnosis", "%1 is not allowed but in P[1] and P[2]; brackets are ( and )"),
         {Quoted(Text_.substr(At_, 1))}},
        Replaced(Text_, At_, 1, opening ? "(" : ")")};
  }
  const size_t length = CharacterLength(Text_, At_);
  if (length == 0) {
    return TProblem{At_,
                    {NLT_TR("Diagnosis", "the byte 0x%1 is not allowed in a formula"),
                     {HexByte(static_cast<uint8_t>(c))}},
                    ""};
  }
  size_t next = At_;
  const char32_t code = NextCharacter(Text_, next);
  // A control character, C0, DEL or C1, has no glyph to show: it is named by its code.
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
    return TProblem{At_,
                    {NLT_TR("Diagnosis", "the control character 0x%1 is not allowed in a formula"),
                     {HexByte(static_cast<uint8_t>(code))}},
                    ""};
  }
  const std::string character = Text_.substr(At_, length);
  for (const TLookAlike& lookAlike : LookAlikes) {
    if (lookAlike.Typed == character) {
      return Writing(At_,
                     NLT_TR("Diagnosis", "the character %1 is not allowed in a formula; write %2"),
                     {Quoted(character)}, Replaced(Text_, At_, length, lookAlike.Meant), At_,
                     lookAlike.Meant.size());
    }
  }
  return TProblem{
      At_,
      {NLT_TR("Diagnosis", "the character %1 is not allowed in a formula"), {Quoted(character)}},
      ""};
}

std::optional<TProblem> FirstProblem(const std::string& text) {
  TFormulaScan scan(text);
  return scan.Run();
}

// Follows the piece [at, at + length) of before into after, which differs from before in one
// stretch (or is taken to): the piece moves with the text before it, and takes in any change that
// meets it.
void FollowPiece(const std::string& before, const std::string& after, size_t& at, size_t& length) {
  size_t same = 0;
  while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
  size_t sameEnd = 0;
  while (sameEnd < before.size() - same && sameEnd < after.size() - same &&
         before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd]) {
    ++sameEnd;
  }
  // The change replaced [same, changed) of before by [same, mended) of after.
  const size_t changed = before.size() - sameEnd;
  const size_t mended = after.size() - sameEnd;
  const size_t end = at + length;
  if (end <= same) return;
  if (at >= changed) {
    at = at - changed + mended;
    return;
  }
  const size_t newEnd = end >= changed ? end - changed + mended : mended;
  at = std::min(at, same);
  length = newEnd - at;
}

// The text with this problem and those after it mended, or "" when one has no clear mend. The
// piece of the problem's mended text at at, length long, is followed into it.
std::string Suggestion(const TProblem& problem, size_t& at, size_t& length) {
  std::string text = problem.Mended;
  for (int round = 0; round < MendRounds && !text.empty(); ++round) {
    const std::optional<TProblem> next = FirstProblem(text);
    if (!next) return text;
    if (!next->Mended.empty()) FollowPiece(text, next->Mended, at, length);
    text = next->Mended;
  }
  return "";
}

int Column(size_t index) {
  return index == NoIndex ? 0 : static_cast<int>(index + 1);
}

}  // namespace

std::vector<TFormulaFinding> DiagnoseFormula(const std::string& typed, std::string_view given) {
  TFormulaScan scan(typed);
  if (const std::optional<TProblem> problem = scan.Run()) {
    const std::optional<TWritten>& written = problem->Written;
    size_t at = written ? written->At : 0;
    size_t length = written ? written->Length : 0;
    const std::string suggestion = Suggestion(*problem, at, length);
    TTranslatable explanation = problem->Explanation;
    // What the explanation says to write is that piece of the whole suggestion.
    if (written && !suggestion.empty()) {
      std::vector<TTranslatable> arguments = written->Arguments;
      arguments.emplace_back(suggestion.substr(at, length));
      explanation = TTranslatable(written->Form, std::move(arguments));
    }
    return {
        TFormulaFinding{TFindingSeverity::Error, Column(problem->Index), suggestion, explanation}};
  }
  // The parameters that the run does not give a value, and T, which it sets.
  std::vector<std::pair<size_t, char>> uses;
  for (char letter : std::string_view("RSZKNT")) {
    if (given.find(letter) != std::string_view::npos) continue;
    if (scan.FirstUse(letter) != NoIndex) uses.emplace_back(scan.FirstUse(letter), letter);
  }
  std::sort(uses.begin(), uses.end());
  std::vector<TFormulaFinding> findings;
  for (const auto& [index, letter] : uses) {
    // Both say how the formula reads: a parameter is there to be set, not a slip to mend.
    const TTranslatable explanation =
        letter == 'T' ? TTranslatable(NLT_TR("Diagnosis", "T runs from 0 to 1 along each edge"))
                      : TTranslatable(NLT_TR("Diagnosis", "%1 is a parameter: set it below"),
                                      {std::string(1, letter)});
    findings.push_back({TFindingSeverity::Note, Column(index), "", explanation});
  }
  return findings;
}

TTranslatable FindingWording(const TFormulaFinding& finding) {
  if (finding.Column == 0) return finding.Wording;
  return {NLT_TR("Diagnosis", "column %1: %2"), {std::to_string(finding.Column), finding.Wording}};
}

std::string FindingLine(const TFormulaFinding& finding) {
  return FindingWording(finding).Text();
}

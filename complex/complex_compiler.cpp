// Reading and compiling w = f(z) by operator precedence into postfix slots.
#include "complex/complex_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "text/number_text.h"
#include "text/utf8.h"

const std::array<TComplexName, 28> kComplexNames = {{
    {"Z", coZ},
    {"X", coX},
    {"Y", coY},
    {"I", coI},
    {"PI", coNumber, std::numbers::pi},
    {"E", coNumber, std::numbers::e},
    {"R", coR},
    {"S", coS},
    {"K", coK},
    {"N", coN},
    {"SQRT", coSqrt},
    {"EXP", coExp},
    {"LN", coLn},
    {"LOG", coLn},
    {"SIN", coSin},
    {"COS", coCos},
    {"TAN", coTan},
    {"SINH", coSinh},
    {"COSH", coCosh},
    {"TANH", coTanh},
    {"ARCSIN", coArcSin},
    {"ARCCOS", coArcCos},
    {"ARCTAN", coArcTan},
    {"CONJ", coConj},
    {"RE", coRe},
    {"IM", coIm},
    {"ABS", coAbs},
    {"ARG", coArg},
}};

namespace {

const TComplexName* FindName(std::string_view upper) {
  for (const TComplexName& name : kComplexNames) {
    if (name.Name == upper) return &name;
  }
  return nullptr;
}

bool IsFunction(uint8_t op) {
  return op >= kFirstComplexFunction && op <= kLastComplexFunction;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

enum class TTokenKind { Number, BadNumber, Name, Operator, Open, Close, End, Unexpected };

struct TToken {
  TTokenKind Kind = TTokenKind::End;
  size_t Start = 0;
  size_t Length = 0;
  double Value = 0.0;
};

// The end of the number that starts at start: digits and points (',' too), then an exponent
// 'E' or 'e' when a digit, or a sign and a digit, follows it; "2E" is 2 followed by E.
size_t NumberEnd(std::string_view text, size_t start) {
  size_t i = start;
  while (i < text.size() && (IsDigit(text[i]) || text[i] == '.' || text[i] == ',')) ++i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t digits = i + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    if (digits < text.size() && IsDigit(text[digits])) {
      i = digits;
      while (i < text.size() && IsDigit(text[i])) ++i;
    }
  }
  return i;
}

// The token at start, which is no blank.
TToken ReadToken(std::string_view text, size_t start) {
  TToken token{TTokenKind::End, start, 0, 0.0};
  if (start >= text.size()) return token;
  const char c = text[start];
  token.Length = 1;
  if (IsDigit(c) || c == '.' || c == ',') {
    token.Length = NumberEnd(text, start) - start;
    std::string number(text.substr(start, token.Length));
    for (char& ch : number) {
      if (ch == ',') ch = '.';
    }
    const TDecimalText parts = ScanDecimal(number);
    token.Kind = TTokenKind::BadNumber;
    if (!parts.WellFormed || !parts.HasDigits()) return token;
    char* end = nullptr;
    const double value = StrtodCLocale(number.c_str(), &end);
    if (!std::isfinite(value) || end != number.c_str() + number.size()) return token;
    token.Kind = TTokenKind::Number;
    token.Value = value;
    return token;
  }
  if (IsLetter(c)) {
    size_t end = start;
    while (end < text.size() && IsLetter(text[end])) ++end;
    token.Kind = TTokenKind::Name;
    token.Length = end - start;
    return token;
  }
  switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^': token.Kind = TTokenKind::Operator; return token;
    case '(': token.Kind = TTokenKind::Open; return token;
    case ')': token.Kind = TTokenKind::Close; return token;
    default:
      token.Kind = TTokenKind::Unexpected;
      // A malformed byte stands alone.
      token.Length = std::max<size_t>(CharacterLength(text, start), 1);
      return token;
  }
}

// What an operator-stack entry is, for deciding which incoming operators send it out.
enum TStackClass : uint8_t {
  scBracket = 0,  // '(' : sent out by nothing but its ')'
  scAddSub = 1 << 0,
  scMulDiv = 1 << 1,
  scPower = 1 << 2,
  scNeg = 1 << 3,
  scFunction = 1 << 4,
  scAll = 0xFF,
};

// The precedence table: each binary operator, its code, its class on the stack and the classes
// it sends out first. The prefix minus is sent out only by + and -, so it covers a whole product
// or power; ^ sends out ^, so a chain of powers groups from the left.
struct TOperatorRow {
  char Character;
  uint8_t Op;
  uint8_t Class;
  uint8_t SendsOut;
};
constexpr std::array<TOperatorRow, 5> kOperators = {{
    {'+', coAdd, scAddSub, scAddSub | scMulDiv | scPower | scNeg | scFunction},
    {'-', coSub, scAddSub, scAddSub | scMulDiv | scPower | scNeg | scFunction},
    {'*', coMul, scMulDiv, scMulDiv | scPower | scFunction},
    {'/', coDiv, scMulDiv, scMulDiv | scPower | scFunction},
    {'^', coPow, scPower, scPower | scFunction},
}};

const TOperatorRow& OperatorRow(char c) {
  for (const TOperatorRow& row : kOperators) {
    if (row.Character == c) return row;
  }
  return kOperators[0];  // unreachable: ReadToken makes operators of these five only
}

// The messages, in English for the translation tools.
constexpr TTemplate kEmpty = NLT_TR("Complex", "the formula is empty");
constexpr TTemplate kUnexpected = NLT_TR("Complex", "'%1' cannot stand in a formula");
constexpr TTemplate kBadNumber = NLT_TR("Complex", "'%1' is not a number");
constexpr TTemplate kUnknownName = NLT_TR("Complex", "unknown name '%1'");
constexpr TTemplate kMissingOperand = NLT_TR("Complex", "a value is missing here");
constexpr TTemplate kMissingOperator =
    NLT_TR("Complex", "an operator is missing before '%1' (write * between factors)");
constexpr TTemplate kNoBrackets =
    NLT_TR("Complex", "%1 takes its argument in brackets, as in %1(z)");
constexpr TTemplate kUnopened = NLT_TR("Complex", "this ')' closes no '('");
constexpr TTemplate kUnclosed = NLT_TR("Complex", "this '(' is never closed");
constexpr TTemplate kTooLong = NLT_TR("Complex", "the formula is too long (more than 255 steps)");

// The output and the operator stack of one compilation, each checked as it grows.
class TComplexWriter {
 public:
  TComplexWriter() { Code_.fill(TComplexSlot{}); }

  // Stores a slot; false when the program would lose its end marker.
  [[nodiscard]] bool Emit(uint8_t op, double value = 0.0) {
    if (Written_ == kComplexCapacity) return false;
    Code_[Written_++] = TComplexSlot{op, value};
    return true;
  }
  [[nodiscard]] bool Push(uint8_t op, uint8_t stackClass, size_t source) {
    if (Depth_ == Stack_.size()) return false;
    Stack_[Depth_++] = {op, stackClass, source};
    return true;
  }
  // Sends entries out while the top is in one of the classes of mask.
  [[nodiscard]] bool SendOutWhile(uint8_t mask) {
    while (Depth_ > 0 && (Stack_[Depth_ - 1].Class & mask) != 0) {
      if (!Emit(Stack_[--Depth_].Op)) return false;
    }
    return true;
  }
  bool Empty() const { return Depth_ == 0; }
  bool TopIsBracket() const { return Depth_ > 0 && Stack_[Depth_ - 1].Class == scBracket; }
  void Pop() { --Depth_; }
  // Where the lowest '(' left on the stack stands, for the message about it.
  size_t LowestBracket() const {
    for (size_t i = 0; i < Depth_; ++i) {
      if (Stack_[i].Class == scBracket) return Stack_[i].Source;
    }
    return 0;
  }
  const TComplexCode& Code() const { return Code_; }

 private:
  struct TEntry {
    uint8_t Op;
    uint8_t Class;
    size_t Source;
  };
  TComplexCode Code_;
  size_t Written_ = 0;
  std::array<TEntry, kComplexCapacity> Stack_{};
  size_t Depth_ = 0;
};

TComplexCode Refuse(TComplexError& error, size_t index, TComplexProblem problem,
                    TTranslatable message) {
  error.Problem = problem;
  error.Column = static_cast<int>(index + 1);
  error.Message = std::move(message);
  TComplexCode empty;
  empty.fill(TComplexSlot{});
  return empty;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

TComplexCode CompileComplex(std::string_view text, TComplexError& error) {
  error = TComplexError{};
  TComplexWriter writer;
  bool expectOperand = true;
  size_t at = 0;
  bool any = false;
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const TToken token = ReadToken(text, at);
    const std::string_view spelled = text.substr(token.Start, token.Length);
    if (token.Kind == TTokenKind::Unexpected) {
      return Refuse(error, at, TComplexProblem::Unexpected,
                    TTranslatable(kUnexpected, {std::string(spelled)}));
    }
    if (token.Kind == TTokenKind::BadNumber) {
      return Refuse(error, at, TComplexProblem::BadNumber,
                    TTranslatable(kBadNumber, {std::string(spelled)}));
    }
    const bool operandStart = token.Kind == TTokenKind::Number || token.Kind == TTokenKind::Name ||
                              token.Kind == TTokenKind::Open;
    if (token.Kind == TTokenKind::End && !any)
      return Refuse(error, 0, TComplexProblem::Empty, kEmpty);
    any = true;
    if (expectOperand) {
      if (token.Kind == TTokenKind::Operator && (text[at] == '-' || text[at] == '+')) {
        // A prefix plus changes nothing; a prefix minus waits for its operand.
        if (text[at] == '-' && !writer.Push(coNeg, scNeg, at))
          return Refuse(error, at, TComplexProblem::TooLong, kTooLong);
        at += 1;
        continue;
      }
      if (!operandStart) return Refuse(error, at, TComplexProblem::MissingOperand, kMissingOperand);
    } else if (operandStart) {
      return Refuse(error, at, TComplexProblem::MissingOperator,
                    TTranslatable(kMissingOperator, {std::string(spelled)}));
    }

    bool room = true;
    switch (token.Kind) {
      case TTokenKind::Number:
        room = writer.Emit(coNumber, token.Value);
        expectOperand = false;
        break;
      case TTokenKind::Name: {
        const std::string upper = Upper(spelled);
        const TComplexName* name = FindName(upper);
        if (name == nullptr) {
          return Refuse(error, at, TComplexProblem::UnknownName,
                        TTranslatable(kUnknownName, {std::string(spelled)}));
        }
        if (!IsFunction(name->Op)) {
          room = writer.Emit(name->Op, name->Value);
          expectOperand = false;
          break;
        }
        // A function opens its own bracket, which its ')' closes and then sends it out.
        size_t open = token.Start + token.Length;
        while (open < text.size() && IsBlank(text[open])) ++open;
        if (open >= text.size() || text[open] != '(') {
          return Refuse(error, at, TComplexProblem::NoBrackets,
                        TTranslatable(kNoBrackets, {upper}));
        }
        room = writer.Push(name->Op, scFunction, at) && writer.Push(0, scBracket, open);
        at = open + 1;
        continue;
      }
      case TTokenKind::Open: room = writer.Push(0, scBracket, at); break;
      case TTokenKind::Close:
        room = writer.SendOutWhile(scAll);
        if (room && !writer.TopIsBracket())
          return Refuse(error, at, TComplexProblem::Unopened, kUnopened);
        if (room) {
          writer.Pop();
          room = writer.SendOutWhile(scFunction);
        }
        break;
      case TTokenKind::Operator: {
        const TOperatorRow& row = OperatorRow(text[at]);
        room = writer.SendOutWhile(row.SendsOut) && writer.Push(row.Op, row.Class, at);
        expectOperand = true;
        break;
      }
      case TTokenKind::End:
        if (!writer.SendOutWhile(scAll))
          return Refuse(error, at, TComplexProblem::TooLong, kTooLong);
        if (!writer.Empty())
          return Refuse(error, writer.LowestBracket(), TComplexProblem::Unclosed, kUnclosed);
        return writer.Code();
      default: break;
    }
    if (!room) return Refuse(error, at, TComplexProblem::TooLong, kTooLong);
    at = token.Start + token.Length;
  }
}

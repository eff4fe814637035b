// Operator-precedence compilation of an encoded formula into postfix slots.
#include "formula/compiler.h"

#include <array>
#include <climits>
#include <cstdint>

#include "formula/alphabet.h"
#include "formula/checker.h"
#include "formula/constants.h"
#include "formula/token_reader.h"

namespace {

// What an operator-stack entry is, for deciding which incoming tokens send it out.
enum TStackClass : uint8_t {
  scNone = 0,  // '(' : never sent out by an operator
  scAddSub = 1 << 0,
  scMulDiv = 1 << 1,
  scPower = 1 << 2,
  scNeg = 1 << 3,
  scFunction = 1 << 4,
  scAnyButBracket = 0xFF,
};

constexpr std::array<uint8_t, 256> MakeStackClasses() {
  std::array<uint8_t, 256> classes{};
  classes['+'] = classes['-'] = scAddSub;
  classes['*'] = classes['/'] = scMulDiv;
  classes['^'] = scPower;
  classes[fnNeg] = scNeg;
  for (int code = fnSin; code <= fnFact; ++code) classes[code] = scFunction;
  return classes;
}
constexpr std::array<uint8_t, 256> kStackClasses = MakeStackClasses();

// The precedence table: for each incoming operator, the stack entries it sends out first.
// fnNeg is sent out only by '+' and '-', so it covers a whole product or power.
constexpr std::array<uint8_t, 256> MakeSendsOut() {
  std::array<uint8_t, 256> sends{};
  sends['*'] = sends['/'] = scMulDiv | scPower | scFunction;
  sends['+'] = sends['-'] = scAddSub | scMulDiv | scPower | scNeg | scFunction;
  sends['^'] = scPower | scFunction;
  sends[fnNeg] = scAddSub | scMulDiv | scPower | scFunction;
  for (int code = fnSin; code <= fnFact; ++code) sends[code] = scFunction;
  return sends;
}
constexpr std::array<uint8_t, 256> kSendsOut = MakeSendsOut();

TFormulaCode EmptyProgram() {
  TFormulaCode code;
  code.fill(TFormulaSlot{tagEnd, 0.0});
  return code;
}

// The output and the operator stack of one compilation, each checked as it grows.
class TPostfixWriter {
 public:
  TPostfixWriter() : Code_(EmptyProgram()) {}

  // Stores a slot; false when the program would lose its end marker (255 tokens already).
  [[nodiscard]] bool Emit(uint8_t tag, double value) {
    if (Written_ == Code_.size() - 1) return false;
    Code_[Written_++] = TFormulaSlot{tag, value};
    return true;
  }
  [[nodiscard]] bool Push(uint8_t tag) {
    if (Depth_ == Stack_.size()) return false;
    Stack_[Depth_++] = tag;
    return true;
  }
  bool Empty() const { return Depth_ == 0; }
  uint8_t Top() const { return Stack_[Depth_ - 1]; }
  void Pop() { --Depth_; }
  [[nodiscard]] bool SendOutTop() { return Emit(Stack_[--Depth_], 0.0); }
  // Sends entries out while the top is in one of the classes of mask.
  [[nodiscard]] bool SendOutWhile(uint8_t mask) {
    while (!Empty() && (kStackClasses[Top()] & mask) != 0) {
      if (!SendOutTop()) return false;
    }
    return true;
  }
  const TFormulaCode& Code() const { return Code_; }

 private:
  TFormulaCode Code_;
  size_t Written_ = 0;
  std::array<uint8_t, 255> Stack_;
  size_t Depth_ = 0;
};

TFormulaCode Refuse(std::string_view message, std::string& error) {
  error = message;
  return EmptyProgram();
}

}  // namespace

TFormulaCode CompileFormula(const std::string& text, std::string& error) {
  const std::string encoded = CheckFormula(text);
  if (encoded == kMessageBadExpression || encoded == kMessageBadNumber) {
    return Refuse(encoded, error);
  }
  // Positions are ints; no text that long could fit 255 tokens anyway.
  if (encoded.size() >= INT_MAX) return Refuse(kMessageBadExpression, error);

  TPostfixWriter writer;
  int position = 1;
  double value = 0.0;
  uint8_t tag = 0;
  int length = 0;
  while (NextToken(encoded, position, value, tag, length)) {
    int step = 1;
    bool room = true;
    switch (tag) {
      case tagNumber:
        room = writer.Emit(tagNumber, value);
        step = length;
        break;
      case tagBadNumber: return Refuse(kMessageBadNumber, error);
      case 'P': room = writer.Emit(tagNumber, kFormulaPi); break;
      case 'K':
      case 'N':
      case 'R':
      case 'S':
      case 'T':
      case 'X':
      case 'Y':
      case 'Z': room = writer.Emit(tag, 0.0); break;
      case '(': room = writer.Push('('); break;
      case ')':
        room = writer.SendOutWhile(scAnyButBracket);
        // No '(' below: a ')' that closes nothing, as in ')X('.
        if (room && writer.Empty()) return Refuse(kMessageBadExpression, error);
        if (room) writer.Pop();
        break;
      default:
        // The checker lets nothing else through; refuse rather than guess if it ever did.
        if (kSendsOut[tag] == 0) return Refuse(kMessageBadExpression, error);
        room = writer.SendOutWhile(kSendsOut[tag]) && writer.Push(tag);
        break;
    }
    if (!room) return Refuse(kMessageBadExpression, error);
    position += step;
  }
  if (!writer.SendOutWhile(scAnyButBracket)) return Refuse(kMessageBadExpression, error);
  // An '(' left over cannot follow a successful check; the program so far is delivered.
  if (writer.Empty()) {
    error.clear();
  } else {
    error = kMessageBadExpression;
  }
  return writer.Code();
}

// Operator-precedence compilation of an encoded formula into postfix slots.
#include "formula/compiler.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

// How many values a slot of the program takes from the evaluator's stack: two for an operator,
// one for fnNeg and a function, none for a number or a variable.
int Operands(uint8_t tag) {
  const uint8_t stackClass = kStackClasses[tag];
  if ((stackClass & (scAddSub | scMulDiv | scPower)) != 0) return 2;
  return (stackClass & (scNeg | scFunction)) != 0 ? 1 : 0;
}

// The output and the operator stack of one compilation, each checked as it grows. Each entry
// keeps the index in the encoded text of the token it came from, so that the first one that
// finds no room can be named; the output also counts the values its program leaves.
class TPostfixWriter {
 public:
  TPostfixWriter() : Code_(EmptyProgram()) {}

  // Stores a slot; false when the program would lose its end marker (255 tokens already).
  [[nodiscard]] bool Emit(uint8_t tag, double value, size_t source) {
    if (Written_ == Code_.size() - 1) return NoRoom(source);
    Code_[Written_++] = TFormulaSlot{tag, value};
    const int operands = Operands(tag);
    if (Values_ < operands) Short_ = true;
    Values_ += 1 - operands;
    return true;
  }
  [[nodiscard]] bool Push(uint8_t tag, size_t source) {
    if (Depth_ == Stack_.size()) return NoRoom(source);
    Stack_[Depth_++] = {tag, source};
    return true;
  }
  bool Empty() const { return Depth_ == 0; }
  uint8_t Top() const { return Stack_[Depth_ - 1].Tag; }
  void Pop() { --Depth_; }
  [[nodiscard]] bool SendOutTop() {
    const TEntry top = Stack_[--Depth_];
    return Emit(top.Tag, 0.0, top.Source);
  }
  // Sends entries out while the top is in one of the classes of mask.
  [[nodiscard]] bool SendOutWhile(uint8_t mask) {
    while (!Empty() && (kStackClasses[Top()] & mask) != 0) {
      if (!SendOutTop()) return false;
    }
    return true;
  }
  const TFormulaCode& Code() const { return Code_; }
  // The encoded index of the token that found no room, or kNoSource.
  size_t Full() const { return Full_; }
  // Whether every slot found its operands and the program leaves exactly one value.
  bool LeavesOneValue() const { return !Short_ && Values_ == 1; }

 private:
  struct TEntry {
    uint8_t Tag;
    size_t Source;
  };

  bool NoRoom(size_t source) {
    Full_ = source;
    return false;
  }

  TFormulaCode Code_;
  size_t Written_ = 0;
  std::array<TEntry, 255> Stack_;
  size_t Depth_ = 0;
  size_t Full_ = kNoSource;
  int Values_ = 0;
  bool Short_ = false;
};

TFormulaCode Refuse(std::string_view message, std::string& error) {
  error = message;
  return EmptyProgram();
}

// Compiles text; with trace, also says where it ran out of room and whether the program leaves
// one value, by indices in text.
TFormulaCode Compile(const std::string& text, std::string& error, TCompileTrace* trace) {
  std::vector<size_t> sources;
  const std::string encoded = CheckFormula(text, trace != nullptr ? &sources : nullptr);
  if (encoded == kMessageBadExpression || encoded == kMessageBadNumber) {
    return Refuse(encoded, error);
  }
  // Positions are ints; no text that long could fit 255 tokens anyway.
  if (encoded.size() >= INT_MAX) return Refuse(kMessageBadExpression, error);

  TPostfixWriter writer;
  const auto finish = [&](std::string_view message) {
    if (trace != nullptr) {
      trace->Full = writer.Full() == kNoSource ? kNoSource : sources[writer.Full()];
      trace->LeavesOneValue = message.empty() && writer.LeavesOneValue();
    }
    if (!message.empty()) return Refuse(message, error);
    error.clear();
    return writer.Code();
  };
  int position = 1;
  double value = 0.0;
  uint8_t tag = 0;
  int length = 0;
  while (NextToken(encoded, position, value, tag, length)) {
    const size_t source = static_cast<size_t>(position - 1);
    int step = 1;
    bool room = true;
    switch (tag) {
      case tagNumber:
        room = writer.Emit(tagNumber, value, source);
        step = length;
        break;
      case tagBadNumber: return finish(kMessageBadNumber);
      case 'P': room = writer.Emit(tagNumber, kFormulaPi, source); break;
      case 'K':
      case 'N':
      case 'R':
      case 'S':
      case 'T':
      case 'X':
      case 'Y':
      case 'Z': room = writer.Emit(tag, 0.0, source); break;
      case '(': room = writer.Push('(', source); break;
      case ')':
        room = writer.SendOutWhile(scAnyButBracket);
        // No '(' below: a ')' that closes nothing, as in ')X('.
        if (room && writer.Empty()) return finish(kMessageBadExpression);
        if (room) writer.Pop();
        break;
      default:
        // The checker lets nothing else through; refuse rather than guess if it ever did.
        if (kSendsOut[tag] == 0) return finish(kMessageBadExpression);
        room = writer.SendOutWhile(kSendsOut[tag]) && writer.Push(tag, source);
        break;
    }
    if (!room) return finish(kMessageBadExpression);
    position += step;
  }
  if (!writer.SendOutWhile(scAnyButBracket)) return finish(kMessageBadExpression);
  // An '(' left over cannot follow a successful check; the program so far is delivered.
  if (writer.Empty()) return finish("");
  if (trace != nullptr) *trace = TCompileTrace{};
  error = kMessageBadExpression;
  return writer.Code();
}

}  // namespace

TFormulaCode CompileFormula(const std::string& text, std::string& error) {
  return Compile(text, error, nullptr);
}

TFormulaCode CompileFormulaAt(const std::string& text, std::string& error, TCompileTrace& trace) {
  return Compile(text, error, &trace);
}

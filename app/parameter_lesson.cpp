// Reading and writing the parameters' keys of a lesson file.
#include "app/parameter_lesson.h"

#include <optional>

#include "app/format_number.h"
#include "text/blanks.h"
#include "text/number_text.h"

namespace {

constexpr std::string_view kRangeSuffix = ".range";

// The row of kParameters that key belongs to, and whether it is the range's key.
std::optional<size_t> KeyParameter(std::string_view key, bool& range) {
  // "R.range" sets range and looks up "R"; "R" leaves range false and looks up "R" itself. So a
  // parameter answers to both keys.
  range = key.ends_with(kRangeSuffix);
  if (range) key.remove_suffix(kRangeSuffix.size());
  return ParameterIndex(key);
}

}  // namespace

bool IsParameterKey(std::string_view key) {
  bool range = false;
  return KeyParameter(key, range).has_value();
}

bool ReadParameterKey(std::string_view key, std::string_view value, TParameters& parameters,
                      TParameterRanges& ranges, std::string& error) {
  bool range = false;
  const std::optional<size_t> index = KeyParameter(key, range);
  if (!index) {
    error = "unknown key '" + std::string(key) + "'";
    return false;
  }
  // A plain key sets the value, and writing it again later in ParameterLines makes it appear in
  // the file.
  if (!range) {
    const std::optional<double> number = ReadDecimal(value);
    if (!number) {
      error = std::string(key) + ": '" + std::string(value) + "' is not a finite decimal number";
      return false;
    }
    parameters.Values[*index] = *number;
    return true;
  }
  // The range splits at the first blank or tab. For "-3.14 3.14", min is -3.14 and max is the
  // trimmed rest, 3.14. A value with no blank has no max and is refused.
  const size_t blank = value.find_first_of(" \t");
  const std::optional<double> min = ReadDecimal(value.substr(0, blank));
  const std::optional<double> max =
      blank == std::string_view::npos ? std::nullopt : ReadDecimal(TrimBlanks(value.substr(blank)));
  if (!min || !max) {
    error = std::string(key) + ": '" + std::string(value) +
            "' is not two finite decimal numbers MIN MAX";
    return false;
  }
  // Written negated, so equal bounds such as "1 1" are refused as well.
  if (!(*min < *max)) {
    error = std::string(key) + ": the minimum " + FormatNumber(*min) +
            " is not less than the maximum " + FormatNumber(*max);
    return false;
  }
  ranges[*index] = {*min, *max};
  return true;
}

std::string ParameterLines(const TParameters& parameters, const TParameterRanges& ranges) {
  std::string lines;
  // Lines follow the order of kParameters. FormatNumber writes the shortest round-trip text, so
  // ReadParameterKey reads back the same doubles.
  for (size_t i = 0; i < kParameters.size(); ++i) {
    const std::string name(kParameters[i].Name);
    if (parameters.Values[i]) lines += name + " = " + FormatNumber(*parameters.Values[i]) + "\n";
    // A range still equal to the default is left unwritten, like a value never given.
    if (ranges[i] != TParameterRange{}) {
      lines += name + std::string(kRangeSuffix) + " = " + FormatNumber(ranges[i].Min) + " " +
               FormatNumber(ranges[i].Max) + "\n";
    }
  }
  return lines;
}

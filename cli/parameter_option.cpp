// The --param option.
#include "cli/parameter_option.h"

#include <optional>

#include "text/number_text.h"

TOption ParameterOption(TParameters& parameters) {
  return {.Name = "param", .Apply = [&parameters](const std::string& value, std::string& message) {
            // Only the first '=' splits the value, so any later '=' stays in the number text.
            const size_t equals = value.find('=');
            if (equals == std::string::npos) {
              message = "'" + value + "' is not NAME=V";
              return false;
            }
            const std::string name = value.substr(0, equals);
            const std::string number = value.substr(equals + 1);
            // The number is checked before the name, so a value with an unreadable number is
            // refused for that number, whatever its name.
            const std::optional<double> read = ReadDecimal(number);
            if (!read) {
              message = "'" + number + "' is not a finite decimal number";
              return false;
            }
            // Set refuses names it does not know, and the message then lists every known name.
            if (!parameters.Set(name, *read)) {
              message = "'" + name + "' is no parameter (" + ParameterNames() + ")";
              return false;
            }
            return true;
          }};
}

std::string ParameterOptionHelp(size_t column) {
  const std::string option = "--param NAME=V";
  const std::string indent(column + 2, ' ');
  // The pad puts the text in column: with column 21, the 14-character "--param NAME=V" gets 7
  // blanks; when column is no wider than the option, one blank is used. The second line is
  // indented column + 2 to match the two leading blanks.
  return "  " + option + std::string(column > option.size() ? column - option.size() : 1, ' ') +
         "the formula variable NAME (" + ParameterNames() + ") reads the decimal\n" + indent +
         "number V instead of 0; repeatable, a later one of a name wins\n";
}

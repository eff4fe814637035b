// Reading the view options of render and points.
#include "cli/view_arguments.h"

#include "cli/options.h"

namespace {

constexpr size_t kHelpColumn = 14;
constexpr size_t kHelpWidth = 96;

}  // namespace

std::vector<TOption> TViewArguments::Options() {
  std::vector<TOption> options;
  // Index i ties each option to Texts_[i] and Seen_[i]; Apply and StartFrom walk the same rows in
  // the same order.
  for (size_t i = 0; i < kViewOptionRows.size(); ++i) {
    const TViewOptionRow& row = kViewOptionRows[i];
    // A switch row gets no text pointer, so it only ever sets Seen_.
    const bool takesText = row.Kind != TViewOptionKind::Switch;
    options.push_back(
        {.Name = row.Name, .Text = takesText ? &Texts_[i] : nullptr, .Seen = &Seen_[i]});
  }
  return options;
}

void TViewArguments::StartFrom(const TViewOptions& view) {
  // The texts given so far are set on a throwaway view only to check them; the first one refused
  // is kept in Refused_, and the loop stops there.
  for (size_t i = 0; i < kViewOptionRows.size() && Refused_.empty(); ++i) {
    TViewOptions scratch;
    if (Seen_[i]) SetViewOption(scratch, kViewOptionRows[i], Texts_[i], Refused_);
  }
  Start_ = view;
  // Only Seen_ is cleared; Texts_ are kept but ignored until their option is given again.
  Seen_.fill(false);
}

bool TViewArguments::Apply(std::string_view command, TViewOptions& options,
                           std::ostream& err) const {
  // A refusal recorded by StartFrom is reported before any later option.
  if (!Refused_.empty()) {
    ReportUsageError(command, "option --" + Refused_, err);
    return false;
  }
  // Work on a copy of the start, so options changes only when every option is accepted.
  TViewOptions given = Start_;
  for (size_t i = 0; i < kViewOptionRows.size(); ++i) {
    if (!Seen_[i]) continue;
    std::string error;
    if (!SetViewOption(given, kViewOptionRows[i], Texts_[i], error)) {
      ReportUsageError(command, "option --" + error, err);
      return false;
    }
  }
  options = given;
  return true;
}

std::string ViewOptionsHelp() {
  std::string help =
      "View options, all off (classic axes) by default, which gives the classic picture:\n";
  for (const TViewOptionRow& row : kViewOptionRows) {
    std::string line = "  --" + std::string(row.Name);
    if (!row.Argument.empty()) line += " " + std::string(row.Argument);
    // An option too long for its column has its help on the lines below.
    if (line.size() >= kHelpColumn) {
      help += line + "\n";
      line.clear();
    }
    line.resize(kHelpColumn, ' ');
    // The help text, wrapped at word boundaries under its own column.
    std::string_view rest = row.Help;
    while (!rest.empty()) {
      size_t room = kHelpWidth - line.size();
      if (rest.size() > room) {
        // rfind searches at or before room, so for a room of 82 with the last blank at 80 the line
        // is cut at 80; with no blank at all it is cut at room, in mid-word.
        const size_t cut = rest.rfind(' ', room);
        room = cut == std::string_view::npos ? room : cut;
      }
      line += rest.substr(0, room);
      rest.remove_prefix(std::min(rest.size(), room));
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      help += line + "\n";
      line.assign(kHelpColumn, ' ');
    }
  }
  help +=
      "Fit and equal set the window before the Draw (fit first); the grid lies under the\n"
      "fill, the fill under the axes, then come the triangle, the images and the labels.\n";
  return help;
}

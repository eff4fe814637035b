// The field options of the Draw subcommands: one per panel field, --a1 TEXT ... --eq2 TEXT,
// --example NAME and --load FILE.
#pragma once

#include <string>
#include <vector>

#include "app/panel_texts.h"
#include "app/parameters.h"
#include "cli/options.h"
#include "cli/view_arguments.h"

// The field options, one per row of kPanelFields, each writing its field's text in texts;
// --example NAME, which writes all twelve from the example of that name; and --load FILE, which
// writes all twelve from a lesson file and makes its view options those view starts from, and
// its parameters' values those of lessonParameters (when given; the last --load's alone).
std::vector<TOption> PanelFieldOptions(TPanelTexts& texts, TViewArguments& view,
                                       TParameters* lessonParameters = nullptr);

// The help lines of the field options, with the panel's initial texts as defaults.
std::string PanelOptionsHelp();

// The field options of the Draw subcommands: one per panel field, --a1 TEXT ... --eq2 TEXT.
#pragma once

#include <string>
#include <vector>

#include "app/panel_texts.h"
#include "cli/options.h"

// The field options, one per row of kPanelFields, each writing its field's text in texts.
std::vector<TOption> PanelFieldOptions(TPanelTexts& texts);

// The help lines of the field options, with the panel's initial texts as defaults.
std::string PanelOptionsHelp();

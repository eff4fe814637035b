// The table of classic maps.
#include "app/examples.h"

// Each row gives its name, its title, the twelve texts at the positions of their fields' values,
// and optionally a complex form. Rows without a complex form, such as "shear", take the default
// "". Ten rows fill kExampleCount exactly; an eleventh would not compile.
const std::array<TExample, kExampleCount> kExamples = {{
    {"rotation",
     NLT_TR("Examples", "Rotation by 30 degrees"),
     {"1", "0", "4", "1", "1", "3", "-2", "5", "-2", "5", "P[1]*COS(PI/6)-P[2]*SIN(PI/6)",
      "P[1]*SIN(PI/6)+P[2]*COS(PI/6)"},
     "EXP(i*R)*z"},
    {"shear",
     NLT_TR("Examples", "Shear along the x axis"),
     {"0.5", "0.5", "3", "0.5", "1", "3", "-1", "5", "-1", "5", "P[1]+P[2]", "P[2]"}},
    {"scaling",
     NLT_TR("Examples", "Scaling: twice as wide, half as high"),
     {"1", "1", "3", "1", "2", "4", "-1", "7", "-2", "6", "2*P[1]", "P[2]/2"},
     "2*x+i*y/2"},
    {"square",
     NLT_TR("Examples", "Complex square z^2"),
     {"0.5", "0", "2", "0", "1", "1.5", "-2", "5", "-2", "5", "SQR(P[1])-SQR(P[2])", "2*P[1]*P[2]"},
     "z^2"},
    {"cube",
     NLT_TR("Examples", "Complex cube z^3"),
     {"0.5", "0", "1.5", "0", "1", "1", "-3", "4", "-2", "5", "P[1]^3-3*P[1]*SQR(P[2])",
      "3*SQR(P[1])*P[2]-P[2]^3"},
     "z^3"},
    {"inverse",
     NLT_TR("Examples", "Complex inverse 1/z"),
     {"0.5", "0.25", "2", "0.5", "1", "2", "-1", "3", "-1", "3", "P[1]/(SQR(P[1])+SQR(P[2]))",
      "-P[2]/(SQR(P[1])+SQR(P[2]))"},
     "1/z"},
    {"exp",
     NLT_TR("Examples", "Complex exponential e^z"),
     {"-1", "0", "1", "0", "0", "2", "-2", "4", "-2", "4", "EXP(P[1])*COS(P[2])",
      "EXP(P[1])*SIN(P[2])"},
     "EXP(z)"},
    {"polar",
     NLT_TR("Examples", "Polar to Cartesian: P[1] the radius, P[2] the angle"),
     {"1", "0", "3", "0", "2", "3", "-3", "4", "-2", "5", "P[1]*COS(P[2])", "P[1]*SIN(P[2])"}},
    {"joukowski",
     NLT_TR("Examples", "Joukowski map z+1/z"),
     {"0.5", "0.5", "3", "0.5", "1", "2.5", "-1", "4", "-1", "4", "P[1]+P[1]/(SQR(P[1])+SQR(P[2]))",
      "P[2]-P[2]/(SQR(P[1])+SQR(P[2]))"},
     "z+1/z"},
    {"swirl",
     NLT_TR("Examples", "Swirl: turned by the squared distance from the origin"),
     {"0.5", "0", "2.5", "0", "1", "2", "-3", "3", "-3", "3",
      "P[1]*COS(SQR(P[1])+SQR(P[2]))-P[2]*SIN(SQR(P[1])+SQR(P[2]))",
      "P[1]*SIN(SQR(P[1])+SQR(P[2]))+P[2]*COS(SQR(P[1])+SQR(P[2]))"}},
}};

// A linear, exact and case-sensitive match on Name: "joukowski" is found and "Joukowski" gives
// nullptr. The pointer points into the static table, so it stays valid for the whole program.
const TExample* FindExample(std::string_view name) {
  for (const TExample& example : kExamples) {
    if (example.Name == name) return &example;
  }
  return nullptr;
}

// Each text is indexed by its row's field value, not by the loop's position, so it lands in its
// own field.
void ApplyExample(const TExample& example, TPanelTexts& texts) {
  for (const TPanelFieldRow& row : kPanelFields) {
    texts[row.Field] = example.Texts[static_cast<size_t>(row.Field)];
  }
  // Assigned even when empty, so a previous example's complex form does not linger.
  texts.ComplexFormula = example.Complex;
}

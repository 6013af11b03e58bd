#include "toolkit/text/TextModule.h"

// The one symbol the program looks up; everything else in the module stays inside it.
extern "C" __attribute__((visibility("default"))) const tk::text::ModuleFunctions* tavo_text_functions() {
    static const tk::text::ModuleFunctions functions{&tk::text::MetricsOf, &tk::text::WidthOf, &tk::text::Draw,
                                                     &tk::text::FamilyList, &tk::text::SetStandIns,
                                                     &tk::text::AddFontFolder};
    return &functions;
}

#include "app/FontStandIns.h"

#include <string>

#include "board/BoardFaces.h"
#include "toolkit/Font.h"
#include "toolkit/text/TextRenderer.h"

void UseFontStandIns() {
    // The one CJK face serves the Chinese in every font: each further face costs some 4 MB. The
    // program's cut of it comes first and holds every character it draws; the installed face
    // after it draws anything else.
    const std::string cut = TAVO_CJK_FAMILY, installed = "Noto Sans CJK SC";
    tk::text::SetStandIns(kConditionFace, {"Liberation Serif", cut, installed});
    tk::text::SetStandIns(kElementFace, {cut, installed, "WenQuanYi Micro Hei"});
    // The face of every text that names none.
    tk::text::SetStandIns(tk::TFont{}.Name, {"DejaVu Sans", cut, installed});
}

/*
 * Maps window-wide keys to the form's commands. Alt combinations never match, and with Ctrl only Q
 * does.
 */
#include "app/Shortcuts.h"

#include "app/Unit1.h"
#include "toolkit/Application.h"

using namespace tk;

bool HandleShortcut(TForm1& form, TKey key, TShiftState shift) {
    if (shift & ssAlt) return false;
    if (shift & ssCtrl) {
        if (key != kQ) return false;
        form.CmdtcClick(form.Cmdtc);
        return true;
    }
    switch (key) {
        case kF1: form.cmdhelpClick(form.cmdhelp); return true;
        case kF11: Application->SetFullScreen(!Application->FullScreen()); return true;
        // A held element takes Esc first: the board answers it before this.
        case kEscape:
            // Outside full screen, Esc is left unhandled so other handlers can take it.
            if (!Application->FullScreen()) return false;
            Application->SetFullScreen(false);
            return true;
        default: return false;
    }
}

#pragma once

#include <memory>
#include <string>

#include "controls/PicButton3D.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/JpegImage.h"

// The lesson's main window.
class TForm1 : public tk::TForm {
public:
    TForm1();

    tk::TImage* Ihuitu;
    tk::TImage* Iwenzi;
    tk::TImage* tishi;
    TPicButton3D* cmdysk;
    TPicButton3D* cmdhelp;
    TPicButton3D* Cmdtc;
    TPicButton3D* cmdqc;

    void FormCreate(tk::TObject* Sender);
    void FormClick(tk::TObject* Sender);
    void FormPaint(tk::TObject* Sender);
    void IhuituMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void IhuituMouseDown(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
    void IhuituMouseUp(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
    void cmdyskClick(tk::TObject* Sender);
    void CmdtcClick(tk::TObject* Sender);
    void cmdqcClick(tk::TObject* Sender);
    void cmdhelpClick(tk::TObject* Sender);
    void cmdyskMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmdqcMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmdhelpMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void CmdtcMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void IhuituClick(tk::TObject* Sender);
    void FormMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void FormKeyDown(tk::TObject* Sender, tk::TKey& Key, tk::TShiftState Shift);

private:
    void BuildLayout();
};

extern TForm1* Form1;
extern std::unique_ptr<tk::TJPEGImage> BackgroundJpeg;
extern bool Started;

// The folder of the running executable, with its trailing separator.
std::string BaseFolder();
// Tests run the window from a scratch data folder.
void OverrideBaseFolder(const std::string& folder);

void ShowControls();
void ShowTip(const std::string& text);

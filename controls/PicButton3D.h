#pragma once

#include <cstdint>
#include <string>

#include "toolkit/GraphicControl.h"
#include "toolkit/Picture.h"

// A push button drawn entirely from pictures: one picture for each look, and the displayed
// picture, into which every paint copies the current look.
class TPicButton3D : public tk::TGraphicControl {
public:
    enum TPicState : std::uint8_t { stNormal = 0, stDown = 1, stOver = 2, stDisabled = 3 };

    explicit TPicButton3D(tk::TForm* owner);
    ~TPicButton3D() override;

    tk::TPicture& Picture() { return *picture_; }
    tk::TPicture& PicNorm() { return *picNorm_; }
    tk::TPicture& PicDown() { return *picDown_; }
    tk::TPicture& PicOver() { return *picOver_; }
    tk::TPicture& PicDisable() { return *picDisable_; }
    void SetPicture(const tk::TPicture& p) { picture_->Assign(p); }
    void SetPicNorm(const tk::TPicture& p) { picNorm_->Assign(p); }

    bool Disabled() const { return disabled_; }
    void SetDisabled(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool IncrementalDisplay = false;
    tk::TProgressEvent OnProgress;

    TPicState PicState() const { return picState_; }
    bool InPaint() const { return inPaint_; }

    tk::TRect DrawRect() const;
    unsigned GetPalette() const;
    bool NotifyPaletteChange();
    void HandlePictureChange(tk::TObject* sender);
    virtual void HandlePictureProgress(tk::TObject* sender, tk::TProgressStage stage, std::uint8_t percentDone,
                                       bool redrawNow, const tk::TRect& r, const std::string& msg);

    void MouseDown(tk::TMouseButton button, tk::TShiftState shift, int x, int y) override;
    void MouseMove(tk::TShiftState shift, int x, int y) override;
    void MouseUp(tk::TMouseButton button, tk::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // Enter or Space on the focused button: pressed while the key is down, then back to the
    // look the pointer gives it.
    void PressByKey() override;
    void ReleaseByKey() override;
    // A press the system cancelled lets the button up without a click.
    void MouseCancel() override;

protected:
    void Paint() override;
    bool CanAutoSize(int& newWidth, int& newHeight) override;
    void BoundsChanged() override { UpdateOpaque(); }

private:
    void ShowLook(TPicState state);
    // Up, with the look the pointer gives it: over it or not.
    void ShowUpLook();
    // The look picture that PicState selects, which every paint shows.
    tk::TPicture& Look() const;
    // Sets csOpaque to whether the next paint covers the control.
    void UpdateOpaque();

    TPicState picState_ = stNormal;
    tk::TPicture* picture_;
    tk::TPicture* picOver_;
    tk::TPicture* picNorm_;
    tk::TPicture* picDown_;
    tk::TPicture* picDisable_;
    bool disabled_ = false;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool inPaint_ = false;
};

#pragma once

#include <string>

class PracticeRecord;
class TPicButton3D;

namespace tk {
class TImage;
}

// The record view of the mode 讲解: a picture over the board with its export and clear buttons,
// shown and hidden together. It shows the record as it was when last drawn, and a message.
class RecordView {
public:
    RecordView(tk::TImage& picture, TPicButton3D& exportButton, TPicButton3D& clearButton)
        : picture_(picture), export_(exportButton), clear_(clearButton) {}

    bool Shown() const;
    // What the view says now; empty for nothing.
    const std::string& Message() const { return message_; }
    // Shows the record with no message.
    void Show(const PracticeRecord& record);
    void Hide();
    // Draws the record again with message (RecordDrawing's lines) while the view shows.
    void Say(const PracticeRecord& record, const std::string& message);

    // The clear button: clearing asks for a second press. True at that second press; at the first,
    // or after anything else was said or shown in between, the view asks for it and this is false.
    bool ConfirmClear(const PracticeRecord& record);

    // What the view says.
    static const std::string kPressAgainToClear;
    static const std::string kCleared;

private:
    tk::TImage& picture_;
    TPicButton3D& export_;
    TPicButton3D& clear_;
    std::string message_;
    bool clearAsked_ = false;
};

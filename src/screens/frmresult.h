#pragma once

#include <QMdiSubWindow>

struct ProgramState;
class RichTextBox;

// The result of one test inside the frame: the bar chart with its legend, the
// caption labels, the review list and the result report.
class FrmResult : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit FrmResult(QWidget *parent = nullptr);
    ~FrmResult() override;

    // Captions, bars, review list, report and window height, in that order.
    void PresentResult(const ProgramState &state);

    // The report box `RTB`.
    RichTextBox *reportBox() const;

    // The caption of `lblPersonalityDesc`, which the result document reuses.
    QString personalityDescription() const;

    // The frame's layout rule for this window: the window's outer height, then the
    // report box's height (the window's client height minus the box's Top minus
    // 500 twips). A negative height is skipped.
    void applyFrameHeight(int windowHeightPixels);
};

// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"

#include <QList>
#include <QMdiSubWindow>
#include <QString>

#include <array>

struct ProgramState;
class DesignLayout;
class QLabel;
class RichTextBox;

// The result of one test inside the frame: the bar chart with its legend, the
// caption labels, the review list and the result report.
class ResultWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    // One row of the review list: a question and the answer given to it, with their
    // Tops in twips. The rows lie below the report box's top and are never in view,
    // so they are kept as values rather than as 108 labels.
    struct ReviewRow
    {
        QString question;
        QString answer;
        int questionTop = 0;
        int answerTop = 0;
        bool visible = false;
    };

    explicit ResultWindow(QWidget *parent = nullptr);

    // Captions, bars, review list and report, in that order; the frame gives the window its
    // height.
    void presentResult(const ProgramState &state);

    // The report box `RTB`.
    RichTextBox *reportBox() const;

    // Moves the report's caret to its start, which brings its top into view.
    void showReportFromTop();

    // The caption of `lblPersonalityDesc`, which the result document reuses.
    QString personalityDescription() const;

    // The review list, row 0 first (before the result: the design row alone).
    const QList<ReviewRow> &reviewRows() const { return m_reviewRows; }

    // The frame's layout rule for this window: it fills the height of the frame's document
    // area (its design keeps the report box 500 twips above its lower edge), and, when asked,
    // is no wider than the area. An empty size is skipped.
    void fitToArea(const QSize &area, bool fitWidth);

    // Where its controls stand.
    static const Design::Window &design();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildTitleAndChart(QWidget *client);
    void buildLegend(QWidget *client);
    void buildCaptionLabels(QWidget *client);
    void buildReportBox(QWidget *client);

    void showCaptions(const ProgramState &state);
    void showBars(const ProgramState &state);
    void layOutReviewList();
    void fillReviewList(const ProgramState &state);
    void writeReport(const ProgramState &state);

    // The window's outer size for a client area of the given size.
    QSize outerSizeFor(const QSize &clientSize) const;
    // The window's width: its design's, no wider than the frame's area.
    int fittedWidth() const;

    std::array<QLabel *, 9> m_bars{};
    QLabel *m_personality = nullptr;
    QLabel *m_personalityDesc = nullptr;
    QLabel *m_wing = nullptr;
    QLabel *m_wingDesc = nullptr;
    RichTextBox *m_report = nullptr;
    DesignLayout *m_layout = nullptr;
    // The width the frame's area gives, 0 when the window keeps its designed width.
    int m_areaWidth = 0;
    QList<ReviewRow> m_reviewRows;
};

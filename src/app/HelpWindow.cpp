/*
 * Builds one clickable bar per topic and a single answer panel, then switches between them by
 * visibility. A click on a bar or its label carries the topic number to HelpOpt_Click, which loads
 * that topic's file, hides the bars and shows the text in their place. ResetHelpOptions swaps
 * back, both on load and on going back. The topic table, the bars and the labels share one
 * numbering from 1.
 */
#include "app/HelpWindow.h"

#include <array>

namespace quillon {
namespace {

struct Topic {
    const char* question;
    const char* file;
};

// The order is the numbering: entry 0 belongs to bar 1, so moving a row changes both the question
// that bar shows and the file it opens.
const std::array<Topic, HelpWindow::kTopics> kTopicTable{{
    {"How do I add a class roster?", "AddRoster.txt"},
    {"How do I edit a class roster?", "EditRoster.txt"},
    {"How do I take attendance?", "TakeAttendance.txt"},
    {"How do I view absent history?", "AbsentHistory.txt"},
    {"How do I change a student's sign in status?", "StudentStatus.txt"},
    {"How do I change a student's avatar?", "StudentAvatar.txt"},
    {"How do I reset the program?", "ResetProgram.txt"},
    {"This is my first time! What do I do to get started?", "FirstTime.txt"},
}};

// Topic n, numbered 1 to 8 as its bar is.
const Topic& topic(int n)
{
    // For n = 8 this reads entry 7; 0 or 9 makes at() throw std::out_of_range.
    return kTopicTable.at(static_cast<std::size_t>(n - 1));
}

constexpr int kBarsLeft = 600;
constexpr int kBarsTop = 2520;
constexpr int kBarStep = 600;
constexpr int kBarWidth = 9770;
constexpr int kBarHeight = 580;
constexpr int kPanelDesignTop = 8040;

} // namespace

HelpWindow::HelpWindow() : forms::Form(QStringLiteral("Wendle"))
{
    setCaption(QStringLiteral("Quillon - HELP!"));
    setTeacherName(QStringLiteral("the help screen"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setPicture(design(QStringLiteral("Background")));

    Image1.placeDesigned(*this, QStringLiteral("Image1"), 3840, 120, 2970, 1020);
    Image2.placeDesigned(*this, QStringLiteral("Image2"), 600, 1320, 9765, 1020);

    for (int n : HelpOpt.indexes()) {
        forms::PictureBox& bar = HelpOpt[n];
        // Bar n starts at 2520 + 600 * (n - 1), so bar 8 starts at 6720 and ends at 7300. The step
        // exceeds the height by 20, which leaves a gap between bars.
        bar.placeDesigned(*this, QStringLiteral("HelpOpt%1").arg(n), kBarsLeft, kBarsTop + kBarStep * (n - 1), kBarWidth,
                          kBarHeight);
        // n is captured by value, since the loop variable is gone by the time of a click.
        bar.onClick = [this, n] { HelpOpt_Click(n); };

        forms::Label& question = HelpLBL[n];
        question.place(bar, QStringLiteral("HelpLBL%1").arg(n), 120, 120, 9495, 375);
        question.setCaption(QString::fromUtf8(topic(n).question));
        question.setStyle(forms::WhiteBoldCentred(14.25));
        question.onClick = [this, n] { HelpLBL_Click(n); };
    }

    HelpBoxBack.placeDesigned(*this, QStringLiteral("HelpBoxBack"), kBarsLeft, kPanelDesignTop, kBarWidth, 4780);
    HelpTXT.place(HelpBoxBack, QStringLiteral("HelpTXT"), 240, 240, 9375, 3255);
    HelpTXT.setFont(forms::DesignFont(QStringLiteral("Arial"), 15.75, true));
    HelpTXT.setAlignment(forms::Alignment::Center);
    GoBackButton.placeDesigned(HelpBoxBack, QStringLiteral("GoBackButton"), 3480, 3600, 2925, 1095);
    ExitButton.placeDesigned(*this, QStringLiteral("ExitButton"), 11040, 6600, 1425, 1200);

    GoBackButton.onClick = [this] { GoBackButton_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

QString HelpWindow::HelpFile(int n)
{
    return QStringLiteral("\\ResourceFiles\\WendleFiles\\") + QLatin1String(topic(n).file);
}

void HelpWindow::Form_Load()
{
    setWidth(12735);
    setHeight(8340);
    ResetHelpOptions();
}

void HelpWindow::ResetHelpOptions()
{
    HelpBoxBack.setVisible(false);
    for (forms::PictureBox& bar : HelpOpt)
        bar.setVisible(true);
}

void HelpWindow::HelpOpt_Click(int n)
{
    // The answer is read before the questions give way to it, so a help file that cannot be
    // read leaves the list of questions standing.
    const QString answer = LoadWholeTextFile(HelpFile(n));
    for (forms::PictureBox& bar : HelpOpt)
        bar.setVisible(false);
    // Placed at 8040, below the bars, the panel moves up to 2520; with its height of 4780 it ends
    // at 7300, level with the end of bar 8.
    HelpBoxBack.setTop(kBarsTop);
    HelpTXT.setText(answer);
    HelpBoxBack.setVisible(true);
}

void HelpWindow::HelpLBL_Click(int n)
{
    HelpOpt_Click(n);
}

void HelpWindow::GoBackButton_Click()
{
    ResetHelpOptions();
    HelpTXT.setText(QString());
}

void HelpWindow::ExitButton_Click()
{
    Close(forms::CloseReason::Program);
}

} // namespace quillon

/*
 * Runs the tracker's options screen and the confirmation shown after a save. The board's
 * dayOfPicks is the shared state: Form_Load fills the screen from it, and the switch handlers
 * write statuses straight back. Typed limits stay in their text boxes until a save has checked all
 * six, then go to the board and, when a roster is on it, to the files together with the statuses.
 * A reset changes the board and the screen but writes no file.
 */
#include "literacy/TrackerOptions.h"

#include "common/Numbers.h"
#include "forms/DesignedButtons.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerFiles.h"

namespace quillon {
namespace {

// Row tops are 1680 + 960 * (number - 1), so station 6 starts at 6480 and ends at 7335, inside the
// form's height of 7830.
constexpr int kFirstRowTop = 1680;
constexpr int kRowStep = 960;
constexpr int kRowHeight = 855;
constexpr int kSwitchWidth = 1170;
constexpr int kOnLeft = 4920;
constexpr int kOffLeft = 6360;

const QString kSavedSound = QStringLiteral("\\SoundEffects\\Literacy_Station_Tracker_Settings_Have_Been_Saved.WAV");

// The screen's controls of a station are named after the board's status box ("ReadSelfTXT"
// gives "ReadSelfON"); its limit box bears the status box's own name.
QString rowStem(const literacy::StationChoice& station)
{
    // Cuts off "TXT", the ending all six status box names share. A station whose box name ended
    // otherwise would get wrong names for its banner and switch images.
    return station.statusBox.chopped(3);
}

LiteracyBoard& board()
{
    return forms::the<LiteracyBoard>();
}

} // namespace

TrackerOptions::TrackerOptions() : forms::Form(QStringLiteral("LiteracyStationOptions"))
{
    setCaption(QStringLiteral("Tracker Options"));
    setTeacherName(QStringLiteral("the literacy tracker's options"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(11850, 7830);
    setPicture(design(QStringLiteral("Background")));

    Label1.place(*this, QStringLiteral("Label1"), 120, 960, 11655, 735);
    Label1.setStyle(forms::WhiteBoldCentred(15.75));
    Label1.setWordWrap(true);
    Label1.setCaption(QStringLiteral("Adjust The Number Of Choices, And The Max Number Of Students You Want To Allow Per "
                                     "Choice. DEFAULT IS 10 PER GROUP."));
    designRows();
    designButtons();
}

void TrackerOptions::designRows()
{
    const QFont limitFont = forms::DesignFont(QStringLiteral("Arial"), 20.25, true);
    for (const literacy::StationChoice& station : literacy::kStations) {
        StationRow& row = Station[station.number];
        const QString stem = rowStem(station);
        const int top = kFirstRowTop + kRowStep * (station.number - 1);
        row.Banner.placeDesigned(*this, stem + QStringLiteral("Banner"), 240, top, 4455, kRowHeight);
        row.ON.placeDesigned(*this, stem + QStringLiteral("ON"), kOnLeft, top, kSwitchWidth, kRowHeight);
        row.OFF.placeDesigned(*this, stem + QStringLiteral("OFF"), kOffLeft, top, kSwitchWidth, kRowHeight);
        // The box is 600 high in a row of 855, so the offset of 120 roughly centres it.
        row.LimitTXT.place(*this, station.statusBox, 7920, top + 120, 1215, 600);
        row.LimitTXT.setFont(limitFont);
        row.LimitTXT.setAlignment(forms::Alignment::Center);
        row.LimitTXT.setText(literacy::kDefaultLimit);

        // The handlers run long after this loop has ended, so they capture their own copy of the
        // number; a reference to this local would dangle.
        const int number = station.number;
        row.ON.onClick = [this, number] { ON_Click(number); };
        row.OFF.onClick = [this, number] { OFF_Click(number); };
    }
}

void TrackerOptions::designButtons()
{
    using Options = TrackerOptions;
    // Each entry ties an image member to its design name, position, click handler and size, so a
    // new button needs a member, a handler and one entry here.
    forms::PlaceDesignedButtons<Options>(
        *this, *this, {
                   {&Options::ViewTrackerChartButton, "ViewTrackerChartButton", 9840, 1440, &Options::ViewTrackerChartButton_Click, 1890, 1320},
                   {&Options::ResetSettingsButton, "ResetSettingsButton", 9840, 3000, &Options::ResetSettingsButton_Click, 1890, 1320},
                   {&Options::SaveSettingsButton, "SaveSettingsButton", 9840, 4560, &Options::SaveSettingsButton_Click, 1890, 1320},
                   {&Options::GoBackButton, "GoBackButton", 9480, 6120, &Options::GoBackButton_Click, 2295, 1530},
               });
}

void TrackerOptions::Form_Load()
{
    // Both the switches and the limits come from the board and not from the files, so limits typed
    // but not saved are overwritten whenever this runs.
    ONandOFF();
    const literacy::DayOfPicks& stations = board().dayOfPicks;
    for (const literacy::StationChoice& station : literacy::kStations)
        Station[station.number].LimitTXT.setText(NumberToText(stations.Station(station.number).Limit));
}

void TrackerOptions::showSwitch(int number, bool on)
{
    // The image shown names what a click will do, not the present state, hence the negation: a
    // station that is on shows OFF.
    Station[number].ON.setVisible(!on);
    Station[number].OFF.setVisible(on);
}

void TrackerOptions::ONandOFF()
{
    const literacy::DayOfPicks& stations = board().dayOfPicks;
    for (const literacy::StationChoice& station : literacy::kStations) {
        const QString& status = stations.Station(station.number).Status;
        // The comparison is exact, so a status such as "On" counts as neither and the row's images
        // stay as they were.
        if (status == literacy::kOn || status == literacy::kOff)
            showSwitch(station.number, status == literacy::kOn);
    }
}

void TrackerOptions::ON_Click(int number)
{
    // The image, the stored status and the board's display must change together. The status
    // reaches the settings file only with the next save.
    showSwitch(number, true);
    LiteracyBoard& stations = board();
    stations.dayOfPicks.Station(number).Status = literacy::kOn;
    stations.setStationShown(number, true);
}

void TrackerOptions::OFF_Click(int number)
{
    showSwitch(number, false);
    LiteracyBoard& stations = board();
    stations.dayOfPicks.Station(number).Status = literacy::kOff;
    stations.setStationShown(number, false);
}

void TrackerOptions::ResetSettingsButton_Click()
{
    // Unlike a typed limit, the default limits reach the board at once, without waiting for a
    // save.
    literacy::DayOfPicks& stations = board().dayOfPicks;
    for (const literacy::StationChoice& station : literacy::kStations) {
        Station[station.number].LimitTXT.setText(literacy::kDefaultLimit);
        stations.Station(station.number).Limit = literacy::kDefaultLimitNumber;
    }
    // Every station shows as on; the board shows its stations as they were until it next
    // applies the statuses itself.
    for (const literacy::StationChoice& station : literacy::kStations) {
        showSwitch(station.number, true);
        stations.Station(station.number).Status = literacy::kOn;
    }
}

void TrackerOptions::SaveSettingsButton_Click()
{
    // All six limits are checked before anything changes, so a wrong sixth limit leaves the board
    // and the files untouched.
    const std::optional<Limits> limits = typedLimits();
    if (!limits)
        return;
    literacy::DayOfPicks& stations = board().dayOfPicks;
    std::array<QString, literacy::kStationCount> statuses;
    for (const literacy::StationChoice& station : literacy::kStations) {
        const auto at = static_cast<std::size_t>(station.number - 1);
        // Shows the text as it will be stored: a typed " 07 " becomes "7".
        Station[station.number].LimitTXT.setText((*limits)[at]);
        // The conversion can't fail here, because typedLimits lets through only whole numbers from
        // 1 to 31.
        stations.Station(station.number).Limit = (*limits)[at].toInt();
        // The status is taken from the board, where the switch handlers have already put it, and
        // not from which image is visible.
        statuses[at] = stations.Station(station.number).Status;
    }
    // With no roster on the board, the new limits already apply there, but no file is written and
    // no confirmation opens.
    const QString roster = stations.rosterOnBoard();
    // Only a save that happened is confirmed.
    if (roster.isEmpty())
        return;
    // A failure thrown here skips the confirmation, while the board keeps the new limits.
    literacy::SaveStationSettings(roster, statuses, *limits);
    forms::the<TrackerOptionsSaved>().Show();
}

std::optional<TrackerOptions::Limits> TrackerOptions::typedLimits() const
{
    Limits limits;
    // Stops at the first wrong limit in station order, so the teacher gets one message at a time.
    for (const literacy::StationChoice& station : literacy::kStations) {
        const QString& typed = Station[station.number].LimitTXT.text();
        const std::optional<QString> limit = literacy::StationLimitOf(typed);
        if (!limit) {
            // The typed text is filled in last, so a "%1" inside it can't be taken for a
            // placeholder.
            forms::ShowMessage(caption(),
                               QStringLiteral("The limit of %1 must be a whole number from 1 to %2: \"%3\" is not. "
                                              "Nothing was saved.")
                                   .arg(station.pickText)
                                   .arg(literacy::kLargestLimit)
                                   .arg(CutShort(typed.trimmed(), 20)),
                               forms::MessageKind::Warning);
            return std::nullopt;
        }
        limits[static_cast<std::size_t>(station.number - 1)] = *limit;
    }
    return limits;
}

void TrackerOptions::ViewTrackerChartButton_Click()
{
    forms::the<WeekdayChooser>().Show();
    // The screen is only hidden here, whereas GoBackButton_Click closes it.
    Hide();
}

void TrackerOptions::GoBackButton_Click()
{
    Close(forms::CloseReason::Program);
    board().Show();
}

// ---- The confirmation

TrackerOptionsSaved::TrackerOptionsSaved() : forms::Form(QStringLiteral("TrackerSettingsSAVED"))
{
    setCaption(QStringLiteral("Tracker Settings Have Been Saved"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(8940, 6855);
    setPicture(design(QStringLiteral("Background")));
    OKButton.placeDesigned(*this, QStringLiteral("OKButton"), 3360, 5040, 2325, 900);
    OKButton.onClick = [this] { OKButton_Click(); };
}

void TrackerOptionsSaved::Form_Load()
{
    PlaySoundFile(kSavedSound);
}

void TrackerOptionsSaved::OKButton_Click()
{
    Close(forms::CloseReason::Program);
    // Cuts the spoken confirmation short if it is still playing, along with any other sound.
    StopAllSound();
}

} // namespace quillon

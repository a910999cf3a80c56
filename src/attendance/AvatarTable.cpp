/*
 * Builds the chooser's table from a grid of design names, adding to each the name a choice records
 * and the path of its big preview. Both follow from the design name unless the exception list
 * gives its own. The small picture's path is made separately, from the recorded name.
 */
#include "attendance/AvatarTable.h"

namespace quillon::avatars {
namespace {

const QString kAvatars = QStringLiteral("\\ResourceFiles\\Avatars\\");
const QString kPreviews = QStringLiteral("\\ResourceFiles\\Avatars\\BigAvatars\\");

// Every button "<X>Avatar" records "<X>Avatar" and previews "Big<X>Avatar.bmp", but these.
struct Exception {
    const char* button;
    const char* name;
    const char* preview;
};
// The dogs cross over: button "DogAvatar" records "DogAvatar2", while "BullDogAvatar" records
// "DogAvatar". A recorded name therefore can't be used as a button name.
constexpr Exception kExceptions[] = {
    {"BlankAvatar", "BlankAvatar", "BIGBlankAvatar.bmp"},
    {"BullDogAvatar", "DogAvatar", "BigBullDogAvatar.bmp"},
    {"DogAvatar", "DogAvatar2", "BigDogAvatar2.bmp"},
    {"Turtle", "TurtleAvatar", "BigTurtleAvatar.bmp"},
};

// The order is the layout: element i stands at place i + 1, nine to a row, so moving a name here
// moves its button.
constexpr const char* kGrid[kCount] = {
    "AntAvatar",  "BatAvatar",    "BearAvatar",    "BeeAvatar",     "BirdAvatar",    "CatAvatar",       "ChickAvatar",  "BullAvatar",      "CowAvatar",
    "CrabAvatar", "DeerAvatar",   "DogAvatar",     "BullDogAvatar", "DonkeyAvatar",  "AlligatorAvatar", "EagleAvatar",  "ElephantAvatar",  "FishAvatar",
    "FoxAvatar",  "FrogAvatar",   "GorillaAvatar", "HippoAvatar",   "HorseAvatar",   "LionAvatar",      "MonkeyAvatar", "MooseAvatar",     "MouseAvatar",
    "OwlAvatar",  "RabbitAvatar", "RhinoAvatar",   "RoosterAvatar", "SharkAvatar",   "SheepAvatar",     "SnakeAvatar",  "TigerAvatar",     "TurkeyAvatar",
    "Turtle",     "CrockAvatar",  "PenguinAvatar", "PandaAvatar",   "GiraffeAvatar", "PigAvatar",       "WolfAvatar",   "ButterflyAvatar", "BlankAvatar",
};

AvatarButton entryOf(const QString& button)
{
    for (const Exception& e : kExceptions) {
        if (button == QLatin1String(e.button))
            return {button, QString::fromLatin1(e.name), kPreviews + QString::fromLatin1(e.preview)};
    }
    return {button, button, kPreviews + QStringLiteral("Big") + button + QStringLiteral(".bmp")};
}

} // namespace

const std::array<AvatarButton, kCount>& AvatarButtons()
{
    // Filled on the first call and shared by later ones, so the references the chooser takes to
    // its entries stay valid.
    static const std::array<AvatarButton, kCount> table = [] {
        std::array<AvatarButton, kCount> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = entryOf(QString::fromLatin1(kGrid[i]));
        return all;
    }();
    return table;
}

// Expects the recorded name, not the button's: the turtle needs "TurtleAvatar".
QString SmallAvatarPath(const QString& name)
{
    return kAvatars + name + QStringLiteral(".bmp");
}

} // namespace quillon::avatars

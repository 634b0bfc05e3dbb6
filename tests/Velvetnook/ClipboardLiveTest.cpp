// SPDX-FileCopyrightText: 2026 The Velvetnook developers
// SPDX-License-Identifier: MIT
#include "ClipboardLive.h"

#include "KestCore/Clipboard/ClipboardPrivacy.h"

#include <QBuffer>

#include <fstream>

// What is copied by other programs on a real X server, and what becomes of it.
namespace Velvetnook
{

namespace
{

using Failure = Base::SecretFailure;
using Offer = CopyingPeer::Offer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char *kSecret = "sk_live_4eC39HqLyjWDarjtT1zdp7dc";

std::string pngBytes(int width, int height)
{
    QImage image{width, height, QImage::Format_RGB32};
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer{&png};
    image.save(&buffer, "PNG");
    return png.toStdString();
}

} // namespace

// Each form in which programs offer what was copied, whole or in pieces.
TEST_F(ClipboardLiveTest, KeepsWhatOtherProgramsCopy)
{
    struct Case {
        const char *name;
        Offer offer;
        std::string title;
        const char *kind;
    };
    const std::string longText = "begin " + std::string(90'000, 'x');
    const std::string path = running.path("a file.txt");
    std::ofstream{path} << "content";
    const std::string address = "file://" + running.path("a%20file.txt");
    for (const auto &[name, offer, title, kind] : {
             Case{"text", {.forms = {{"UTF8_STRING", "one"}}}, "one", "text"},
             Case{"in pieces",
                  {.forms = {{"UTF8_STRING", longText}}, .isInPieces = true},
                  longText.substr(0, 200),
                  "text"},
             Case{"of old", {.forms = {{"STRING", "caf\xe9"}}}, "café", "text"},
             Case{"with its end",
                  {.forms = {{"text/plain", std::string{"nul\0", 4}}}},
                  "nul",
                  "text"},
             Case{"address",
                  {.forms = {{"UTF8_STRING", "https://example.org/page"}}},
                  "example.org",
                  "link"},
             Case{"file",
                  {.forms = {{"text/uri-list", address + "\r\n"}}},
                  "a file.txt",
                  "files"},
             Case{"addresses of others",
                  {.forms = {{"text/uri-list", "https://example.org/"},
                             {"UTF8_STRING", "https://example.net/"}}},
                  "example.net",
                  "link"},
             Case{"picture",
                  {.forms = {{"image/png", pngBytes(900, 600)}}, .isInPieces = true},
                  "Copied image",
                  "image"},
             Case{"cells, which are drawn too",
                  {.forms = {{"image/png", pngBytes(9, 9)}, {"UTF8_STRING", "1\t2"}}},
                  "1\t2",
                  "text"},
         }) {
        SCOPED_TRACE(name);
        running.pass(Base::Seconds{60});
        peer.copy(offer);
        EXPECT_TRUE(RunningModel::waitUntil([&] {
            return !shown().empty() && shown().front() == title;
        })) << testing::PrintToString(shown());
        EXPECT_EQ(tool->list()->index(0, 0).data(ClipboardList::kind).toString(),
                  QLatin1String{kind});
    }
    EXPECT_EQ(tool->status(), QStringLiteral("Recording · 9 item(s), encrypted"));
}

// A program that answers badly costs its own copy, and nothing else stands still.
TEST_F(ClipboardLiveTest, GoesOnAfterProgramsThatAnswerBadly)
{
    const std::string much(200'000, 'x');
    struct Case {
        const char *name;
        Offer offer;
    };
    for (const auto &[name, offer] : {
             Case{"silent", {.forms = {{"UTF8_STRING", "x"}}, .isSilent = true}},
             Case{"200 MB",
                  {.forms = {{"UTF8_STRING", much}},
                   .isInPieces = true,
                   .claimed = 200'000'000}},
             Case{"endless",
                  {.forms = {{"UTF8_STRING", much}},
                   .isInPieces = true,
                   .isEndless = true,
                   .claimed = 10}},
             Case{"gone halfway",
                  {.forms = {{"UTF8_STRING", much.substr(0, 80'000)}},
                   .isInPieces = true,
                   .stopsHalfway = true}},
             Case{"too long", {.forms = {{"UTF8_STRING", much}}}},
             Case{"too large a picture",
                  {.forms = {{"image/png", std::string(4'000'001, 'x')}}}},
             Case{"no picture", {.forms = {{"image/png", "not a picture"}}}},
             Case{"thirty-one files",
                  {.forms = {{"text/uri-list",
                              [] {
                                  std::string list;
                                  for (int at = 0; at < 31; ++at) {
                                      list += "file:///tmp/f\n";
                                  }
                                  return list;
                              }()}}}},
             Case{"nothing at all", {}},
         }) {
        SCOPED_TRACE(name);
        const int before = peer.requests();
        peer.copy(offer);
        EXPECT_TRUE(RunningModel::waitUntil([&] { return peer.requests() > before; }));
        running.settle(); // the main loop and the store are free meanwhile
        EXPECT_THAT(shown(), IsEmpty());
        copyLast("after it");
        EXPECT_TRUE(
            RunningModel::waitUntil([&] { return tool->recorder().problem().isEmpty(); }));
        tool->remove(idOf(0));
        EXPECT_TRUE(shows({}));
    }
}

TEST_F(ClipboardLiveTest, SaysWhyTheLastCopyIsNotThere)
{
    peer.copy({.forms = {{"image/png", "not a picture"}}});
    EXPECT_TRUE(RunningModel::waitUntil([&] {
        return tool->status() == QStringLiteral("Clipboard image could not be decoded");
    }));
    EXPECT_EQ(tool->statusSign(), QStringLiteral("warn"));
}

// Of what must not be kept not a byte is asked for.
TEST_F(ClipboardLiveTest, LeavesOutWhatIsPrivate)
{
    CopyingPeer vault{"Vault"};
    peer.copy({.forms = {{"UTF8_STRING", "marked"}, {"x-kde-passwordManagerHint", "secret"}}});
    running.settle();
    EXPECT_TRUE(RunningModel::waitUntil([&] { return !peer.asked().empty(); }));
    EXPECT_THAT(peer.asked(), ElementsAre("x-kde-passwordManagerHint"));
    vault.copyText("excluded");
    EXPECT_TRUE(RunningModel::waitUntil([&] { return vault.requests() > 0; }));
    copyLast("plain");
    EXPECT_THAT(vault.asked(), IsEmpty());
    EXPECT_THAT(shown(), ElementsAre("plain"));
    tool->takeStatusAction(); // pauses
    EXPECT_TRUE(RunningModel::waitUntil([&] { return !tool->recorder().isRecording(); }));
    EXPECT_THAT(tool->status().toStdString(), HasSubstr("Clipboard · paused"));
    const int before = peer.requests();
    peer.copyText("paused");
    tool->takeStatusAction();
    EXPECT_TRUE(RunningModel::waitUntil([&] { return tool->recorder().isRecording(); }));
    copyLast("resumed");
    EXPECT_THAT(shown(), Not(Contains("paused")));
    EXPECT_GT(peer.requests(), before);
}

// A program that copies without end: the last of it is kept, and little of the rest is read.
TEST_F(ClipboardLiveTest, ReadsFewOfManyCopies)
{
    constexpr int kCopies = 3'000;
    copyLast("first");
    const int before = peer.requests();
    for (int copy = 0; copy < kCopies; ++copy) {
        peer.copy({.forms = {{"UTF8_STRING", "copy " + std::to_string(copy)}}});
        if (copy % 100 == 0) {
            QCoreApplication::processEvents();
        }
    }
    // Of the same moment, so that their order tells nothing.
    EXPECT_TRUE(RunningModel::waitUntil([&] {
        const auto titles = shown();
        return std::ranges::find(titles, "copy 2999") != titles.end();
    }));
    EXPECT_LT(peer.requests() - before, kCopies / 10);
}

// As a clipboard manager does that keeps what others leave.
TEST_F(ClipboardLiveTest, DoesNotGrowWhenTheSameIsOfferedAgain)
{
    CopyingPeer manager{"Manager"};
    copyLast("mine");
    for (int round = 0; round < 5; ++round) {
        const int before = manager.requests();
        manager.copyText("mine");
        EXPECT_TRUE(RunningModel::waitUntil([&] { return manager.requests() > before + 1; }));
    }
    copyLast("yours");
    EXPECT_EQ(shown().size(), 2U);
}

// What looks like a key is sealed and never shown: not on the disk, not to a screen reader.
TEST_F(ClipboardLiveTest, HidesACredentialEverywhere)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    peer.copyText(kSecret);
    EXPECT_TRUE(shows({std::string{KestCore::ClipboardPrivacy::kHidden}}));
    tool->setQuery(QStringLiteral("4eC39"));
    EXPECT_TRUE(shows({}));
    tool->setQuery({});
    EXPECT_TRUE(shows({std::string{KestCore::ClipboardPrivacy::kHidden}}));
    for (int role = Qt::UserRole; role <= ClipboardList::code; ++role) {
        EXPECT_THAT(tool->list()->index(0, 0).data(role).toString().toStdString(),
                    Not(HasSubstr("4eC39")));
    }
    tool.reset();
    const auto file = running.file();
    running.close();
    for (const char *ending : {"", "-wal"}) {
        std::ifstream stored{file.string() + ending, std::ios::binary};
        const std::string bytes{std::istreambuf_iterator<char>{stored}, {}};
        EXPECT_THAT(bytes, Not(HasSubstr("4eC39")));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("4eC39")));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("4eC39")));
}

TEST_F(ClipboardLiveTest, RemovesForAWhileAndClearsForGood)
{
    copyLast("one");
    running.pass(Base::Seconds{60});
    copyLast("two");
    tool->toggleFavourite(idOf(1));
    EXPECT_TRUE(shows({"one", "two"})); // favourites first
    const QString favourite = idOf(0);
    tool->remove(favourite);
    EXPECT_TRUE(shows({"two"}));
    tool->restore();
    EXPECT_TRUE(shows({"one", "two"}));
    EXPECT_EQ(idOf(0), favourite);
    tool->setFilter(QStringLiteral("favourite"));
    EXPECT_THAT(shown(), ElementsAre("one"));
    tool->setFilter(QStringLiteral("all"));
    tool->clear();
    EXPECT_TRUE(shows({"one"}));
    tool->setShown(false);
    EXPECT_THAT(shown(), IsEmpty()); // nothing of it in memory
}

// The states of the keyring, and the way out of each.
TEST_F(ClipboardLiveTest, TellsHowTheKeyringStands)
{
    struct Case {
        Failure::Kind failure;
        const char *availability;
    };
    for (const auto &[failure, availability] : {Case{Failure::Kind::noService, "unconfigured"},
                                                Case{Failure::Kind::locked, "permissionDenied"},
                                                Case{Failure::Kind::failed, "error"}}) {
        SCOPED_TRACE(availability);
        tool.reset();
        keyring.failure = failure;
        begin();
        EXPECT_TRUE(RunningModel::waitUntil(
            [&] { return tool->availability() == QLatin1String{availability}; }));
        EXPECT_EQ(tool->message(), QStringLiteral("The keyring says no"));
        EXPECT_FALSE(tool->primaryText().isEmpty());
        running.pass(Base::Seconds{60}); // the keyring is not asked all the time
        const int before = keyring.opened;
        peer.copyText("not sealed"); // and so not kept
        EXPECT_TRUE(RunningModel::waitUntil([&] {
            return keyring.opened > before &&
                   tool->availability() == QLatin1String{availability};
        }));
    }
    keyring.unlocksWhenAsked = true;
    tool->takeStep();
    EXPECT_TRUE(RunningModel::waitUntil(
        [&] { return tool->availability() == QLatin1String{"empty"}; }));
    copyLast("sealed");
    EXPECT_THAT(shown(), ElementsAre("sealed"));
}

// Before it is turned on nobody is asked for a key, and nobody's clipboard is looked at.
TEST_F(ClipboardLiveTest, AsksForNothingUntilItIsTurnedOn)
{
    tool.reset();
    keyring.opened = 0;
    running.change(
        [](KestCore::NativeState &state) { state.settings.erase("clipboard.enabled"); });
    begin();
    EXPECT_TRUE(RunningModel::waitUntil(
        [&] { return tool->availability() == QLatin1String{"unconfigured"}; }));
    peer.copyText("unseen");
    running.settle();
    EXPECT_EQ(keyring.opened, 0);
    EXPECT_EQ(peer.requests(), 0);
    tool->takeStep();
    EXPECT_TRUE(RunningModel::waitUntil([&] { return tool->recorder().isRecording(); }));
    copyLast("seen");
    EXPECT_THAT(shown(), ElementsAre("seen"));
    // Turning the whole tool off stops it too.
    running.change(
        [](KestCore::NativeState &state) { std::erase(state.enabled, "clipboard"); });
    EXPECT_FALSE(tool->recorder().isRecording());
}

} // namespace Velvetnook

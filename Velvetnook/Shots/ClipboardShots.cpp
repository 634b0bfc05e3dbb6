// SPDX-FileCopyrightText: 2026 The Velvetnook developers
// SPDX-License-Identifier: MIT
#include "KestCore/Clipboard/ClipboardIndex.h"
#include "KestCore/Clipboard/ClipboardKey.h"
#include "KestCore/Clipboard/ClipboardReader.h"
#include "KestCore/Tools/RecentEmoji.h"
#include "Velvetnook/Application/App.h"
#include "Velvetnook/Application/Clipboard/ImagePreview.h"
#include "Velvetnook/Application/ViewModels/ClipboardViewModel.h"
#include "Velvetnook/Application/ViewModels/EmojiViewModel.h"
#include "Velvetnook/Shots/Shot.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <chrono>
#include <thread>

namespace Velvetnook
{

namespace
{

using Base::AesKey;
using Failure = Base::SecretFailure;
using KestCore::ClipboardKind;
using KestCore::ClipboardPayload;

AesKey shotKey()
{
    auto key = AesKey::fromBytes(Base::Bytes(AesKey::kSize));
    return key ? *std::move(key) : AesKey::random();
}

// A keyring that has the key, or fails.
class ShotKeyring : public Base::SecretStore
{
public:
    Base::SecretResult<std::optional<Base::SecretBytes>> read(std::string_view) override
    {
        return Base::SecretBytes(AesKey::kSize);
    }
    Base::SecretResult<> write(std::string_view, std::span<const std::uint8_t>) override
    {
        return {};
    }
    Base::SecretResult<> erase(std::string_view) override { return {}; }
};

// A clipboard on which nobody copies.
class QuietWatch : public ClipboardWatch
{
public:
    void ask(Task) override {}
};

ClipboardDesktop quietDesktop(const std::optional<Failure> &failure = {})
{
    ClipboardDesktop desktop;
    desktop.watch = [](const auto &) { return std::make_unique<QuietWatch>(); };
    desktop.openKeyring = [failure](bool,
                                    const std::stop_token &) -> ClipboardDesktop::Keyring {
        if (failure) {
            return std::unexpected(*failure);
        }
        return std::make_unique<ShotKeyring>();
    };
    desktop.applications = [] { return QStringList{"Firefox", "KeePassXC", "Konsole"}; };
    return desktop;
}

// Hills under a low sun.
ClipboardPayload picture()
{
    QImage image{640, 426, QImage::Format_RGB32};
    image.fill(QColor{"#6E8791"});
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{"#E7D7AE"});
    painter.drawEllipse(QPoint{474, 130}, 60, 60);
    QPainterPath hills;
    hills.addPolygon(QPolygonF{
        {{0, 320}, {166, 178}, {296, 296}, {390, 225}, {640, 390}, {640, 426}, {0, 426}}});
    painter.fillPath(hills, QColor{"#3E5A55"});
    painter.end();
    QByteArray png;
    QBuffer buffer{&png};
    image.save(&buffer, "PNG");
    ImagePreviews previews;
    auto prepared = previews.prepare(Base::Bytes{png.begin(), png.end()});
    ClipboardPayload payload{.kind = ClipboardKind::image};
    if (prepared) {
        payload.image = std::move(prepared->image);
        payload.thumbnail = std::move(prepared->thumbnail);
    }
    return payload;
}

ClipboardPayload files(const std::vector<std::string> &names)
{
    ClipboardPayload payload{.kind = ClipboardKind::files};
    for (const std::string &name : names) {
        payload.files.push_back({.name = name, .bookmark = {'/'}});
    }
    return payload;
}

void add(ShotData &data, const ClipboardPayload &payload, double minutesAgo,
         bool isFavourite = false)
{
    const KestCore::ClipboardEntry entry{.id = "shot-" + std::to_string(data.records.size()),
                                         .kind = payload.kind,
                                         .createdAt =
                                             kShotTime - Base::Seconds{minutesAgo * 60},
                                         .byteCount = payload.byteCount(),
                                         .favourite = isFavourite};
    auto sealed = KestCore::ClipboardCipher::seal(payload, shotKey());
    auto row = KestCore::makeIndexRow(entry, payload, shotKey());
    if (!sealed || !row) {
        return;
    }
    data.records.push_back(KestCore::contentRecord(entry, *std::move(sealed)));
    if (auto record = KestCore::indexRecord(*row)) {
        data.records.push_back(*std::move(record));
    }
}

void turnOn(ShotData &data) { data.state.settings["clipboard.enabled"] = "true"; }

void fill(ShotData &data)
{
    using KestCore::clipboardTextPayload;
    turnOn(data);
    add(data,
        clipboardTextPayload("The meeting moved to Tuesday at ten; bring the printed plan."), 2,
        true);
    add(data, clipboardTextPayload("https://en.wikipedia.org/wiki/Astrolabe"), 9);
    add(data, clipboardTextPayload("sk_live_4eC39HqLyjWDarjtT1zdp7dc"), 14);
    add(data, picture(), 31);
    add(data, files({"invoice-october.pdf", "harbour.jpg", "plan-v3.odt"}), 62);
    add(data, clipboardTextPayload("git rebase --onto main topic~3 topic"), 130);
}

void fillMuch(ShotData &data)
{
    using KestCore::clipboardTextPayload;
    fill(data);
    add(data, clipboardTextPayload("رَبِّ زِدْنِي عِلْمًا"), 190);
    add(data,
        clipboardTextPayload("Donaudampfschifffahrtselektrizitätenhauptbetriebswerkbau"
                             "unterbeamtengesellschaft"),
        400);
    add(data, clipboardTextPayload("https://example.org/" + std::string(180, 'a')), 800);
    add(data, files({std::string(120, 'n') + ".txt"}), 1500);
    for (int at = 0; at < 32; ++at) {
        add(data, clipboardTextPayload("Entry " + std::to_string(at + 1)), 3000 + at * 700);
    }
}

Shot clipboard(const char *name, std::function<void(ShotData &)> prepare,
               std::function<void(App &)> arrange = {},
               const std::optional<Failure> &failure = {})
{
    return {.name = QLatin1String{name},
            .surface = QStringLiteral("Panel"),
            .view = QStringLiteral("clipboard"),
            .prepare =
                [prepare = std::move(prepare)](ShotData &data) {
                    data.state.enabled.emplace_back("clipboard");
                    data.state.navigationFavorites.emplace_back("clipboard");
                    if (prepare) {
                        prepare(data);
                    }
                },
            .arrange =
                [arrange = std::move(arrange), failure](App &app) {
                    app.clipboard()->setDesktop(quietDesktop(failure));
                    if (arrange) {
                        arrange(app);
                    }
                }};
}

Shot emoji(const char *name, std::function<void(ShotData &)> prepare = {},
           std::function<void(App &)> arrange = {})
{
    return {.name = QLatin1String{name},
            .surface = QStringLiteral("Panel"),
            .view = QStringLiteral("emoji"),
            .prepare = std::move(prepare),
            .arrange = std::move(arrange)};
}

void useEmoji(ShotData &data)
{
    constexpr const char *kUsed[]{"😀", "😄", "😊", "🙂", "😌", "😉", "😍", "🤗", "🤔",
                                  "😴", "🥳", "🤲", "👍", "👏", "🙏", "💚", "🌿", "🌸",
                                  "☀️",  "🌙", "⭐", "🌧️", "🔥", "✨", "📿", "🕌", "🧭",
                                  "📖", "☕", "🍵", "🍋", "🍞", "🥖", "🍇", "🎧", "💡"};
    double age = 0;
    for (const char *used : kUsed) {
        age += 60;
        if (auto changes = KestCore::usingEmoji({}, used, kShotTime - Base::Seconds{age})) {
            data.records.push_back(changes->written.front());
        }
    }
}

// Once the view stands: it shows what is asked for while it is seen.
template <class Act>
std::function<void(App &)> soon(Act act)
{
    return [act](App &app) { QTimer::singleShot(600, &app, [&app, act] { act(app); }); };
}

void wait(App &app)
{
    ClipboardDesktop desktop = quietDesktop();
    desktop.openKeyring = [](bool, const std::stop_token &) -> ClipboardDesktop::Keyring {
        std::this_thread::sleep_for(std::chrono::seconds{2});
        return std::make_unique<ShotKeyring>();
    };
    app.clipboard()->setDesktop(desktop);
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): one row a picture
std::vector<Shot> clipboardShots()
{
    const Failure locked{.kind = Failure::Kind::locked, .message = "The keyring is locked"};
    const Failure none{.kind = Failure::Kind::noService,
                       .message = "No keyring answers on this desktop"};
    const Failure broken{.kind = Failure::Kind::failed,
                         .message = "The clipboard's key in the keyring is damaged"};
    return {
        clipboard("clipboard", fill),
        clipboard("clipboard-much", fillMuch),
        clipboard("clipboard-links", fillMuch,
                  [](App &app) { app.clipboard()->setFilter(QStringLiteral("link")); }),
        clipboard("clipboard-found", fillMuch,
                  soon([](App &app) { app.clipboard()->setQuery(QStringLiteral("entry 3")); })),
        clipboard("clipboard-none-found", fill,
                  soon([](App &app) { app.clipboard()->setQuery(QStringLiteral("zebra")); })),
        clipboard("clipboard-paused",
                  [](ShotData &data) {
                      fill(data);
                      data.state.settings["clipboard.paused"] = "true";
                  }),
        clipboard("clipboard-stopped",
                  [](ShotData &data) {
                      fill(data);
                      data.state.settings.erase("clipboard.enabled");
                  }),
        clipboard("clipboard-off", {}),
        clipboard("clipboard-empty", turnOn),
        clipboard("clipboard-unwatched", turnOn,
                  [](App &app) {
                      ClipboardDesktop desktop = quietDesktop();
                      desktop.watch = {};
                      app.clipboard()->setDesktop(desktop);
                  }),
        clipboard("clipboard-loading", turnOn, wait),
        clipboard("clipboard-locked", fill, {}, locked),
        clipboard("clipboard-no-keyring", fill, {}, none),
        clipboard("clipboard-damaged", fill, {}, broken),
        {.name = QStringLiteral("settings-clipboard"),
         .surface = QStringLiteral("Settings"),
         .view = QStringLiteral("clipboard"),
         .prepare =
             [](ShotData &data) {
                 turnOn(data);
                 data.state.settings["clipboard.exclusions"] = "KeePassXC,Signal";
             },
         .arrange = [](App &app) { app.clipboard()->setDesktop(quietDesktop()); }},
        emoji("emoji", useEmoji),
        emoji("emoji-first"),
        emoji(
            "emoji-toned",
            [](ShotData &data) {
                useEmoji(data);
                data.state.settings["emoji.skinTone"] = "medium";
            },
            soon([](App &app) { app.emoji()->setQuery(QStringLiteral("hand")); })),
        emoji("emoji-arabic", useEmoji,
              soon([](App &app) { app.emoji()->setQuery(QStringLiteral("قلب")); })),
        emoji("emoji-none-found", useEmoji,
              soon([](App &app) { app.emoji()->setQuery(QStringLiteral("zqx")); })),
    };
}

} // namespace Velvetnook

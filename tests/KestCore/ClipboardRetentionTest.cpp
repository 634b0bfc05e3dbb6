// SPDX-FileCopyrightText: 2026 The Velvetnook developers
// SPDX-License-Identifier: MIT
#include "KestCore/Clipboard/ClipboardRetention.h"

#include "KestCore/Clipboard/ClipboardPrivacy.h"

#include <gmock/gmock.h>

#include <cmath>

namespace KestCoreTests
{

using namespace KestCore;
using enum ClipboardKind;
using testing::ElementsAre;

namespace
{

const Base::Instant kNow = Base::fromSeconds1970(1'800'000'000);

// An entry that was copied so many seconds ago.
ClipboardEntry aged(std::string id, double seconds, ClipboardKind kind = text,
                    std::int64_t bytes = 1, bool favourite = false)
{
    return {.id = std::move(id),
            .kind = kind,
            .createdAt = kNow - Base::Seconds{seconds},
            .byteCount = bytes,
            .favourite = favourite};
}

std::vector<std::string> pruned(std::vector<ClipboardEntry> entries, std::int64_t maxCount,
                                std::int64_t days, std::int64_t maxBytes)
{
    std::vector<std::string> ids;
    for (const auto &entry :
         ClipboardRetention::prune(std::move(entries), kNow, maxCount, days, maxBytes)) {
        ids.push_back(entry.id);
    }
    return ids;
}

} // namespace

TEST(ClipboardRetention, KeepsFavouritesAndThenTheNewestFirst)
{
    const std::vector entries{aged("old", 30), aged("new", 10), aged("star", 40, text, 1, true),
                              aged("middle", 20)};
    EXPECT_THAT(pruned(entries, 10, 1, 0), ElementsAre("star", "new", "middle", "old"));
    EXPECT_THAT(pruned(entries, 2, 1, 0), ElementsAre("star", "new"));
    EXPECT_THAT(pruned(entries, 1, 1, 0), ElementsAre("star"));
}

TEST(ClipboardRetention, CountsAtLeastOneAndAtMostTwoThousand)
{
    std::vector<ClipboardEntry> entries;
    for (int n = 0; n < 2'500; ++n) {
        entries.push_back(aged(std::to_string(n), n));
    }
    struct Case {
        std::int64_t maxCount;
        std::size_t kept;
    };
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    for (const auto &[maxCount, kept] :
         {Case{-1, 1}, Case{0, 1}, Case{1, 1}, Case{1'999, 1'999}, Case{2'000, 2'000},
          Case{2'001, 2'000}, Case{5'000, 2'000}, Case{kMost, 2'000}, Case{-kMost, 1}}) {
        EXPECT_EQ(pruned(entries, maxCount, 1, 0).size(), kept) << maxCount;
    }
}

TEST(ClipboardRetention, ForgetsWhatIsOlderThanItsDays)
{
    constexpr double kDay = 86'400;
    const std::vector entries{aged("future", -5),
                              aged("edge", kDay),
                              aged("older", kDay + 1),
                              aged("two", 2 * kDay),
                              aged("star", 3 * kDay, text, 1, true),
                              aged("broken", 0, text, -1),
                              aged("never", std::nan(""))};
    EXPECT_THAT(pruned(entries, 9, 1, 0), ElementsAre("future", "edge"));
    EXPECT_THAT(pruned(entries, 9, 0, 0), ElementsAre("future", "edge"));
    EXPECT_THAT(pruned(entries, 9, -7, 0), ElementsAre("future", "edge"));
    EXPECT_THAT(pruned(entries, 9, 2, 0), ElementsAre("future", "edge", "older", "two"));
}

TEST(ClipboardRetention, SkipsWhatDoesNotFitAndGoesOn)
{
    EXPECT_THAT(pruned({aged("big", 1, image, 900'000), aged("too big", 2, image, 200'000),
                        aged("text", 3, text, 5'000'000), aged("fits", 4, files, 100'000),
                        aged("full", 5, files, 1), aged("nothing", 6, image, 0)},
                       9, 1, 1'000'000),
                ElementsAre("big", "text", "fits", "nothing"));
    // What is skipped takes no place in the count.
    EXPECT_THAT(pruned({aged("too big", 1, image, 2), aged("text", 2)}, 1, 1, 1),
                ElementsAre("text"));
    EXPECT_THAT(pruned({aged("image", 1, image, 0), aged("link", 2, link)}, 9, 1, -1),
                ElementsAre("link"));
}

TEST(ClipboardPrivacy, SeesCredentialsAndNothingElse)
{
    const std::string sixteen = "abcdefghij012345";
    const std::string twenty = sixteen + "ABCD";
    const std::string none;
    struct Case {
        std::string text;
        bool isCredential;
    };
    for (const auto &[text, isCredential] : {
             Case{"sk_live_" + sixteen, true},
             Case{"my rk_test_" + sixteen + ".", true},
             Case{"sk_live_" + sixteen.substr(1), false},
             Case{"SK_live_" + sixteen, false},
             Case{"xsk_live_" + sixteen, false},
             Case{"sk_prod_" + sixteen, false},
             Case{"sk_live_" + sixteen + "_", false},           // the word does not end there
             Case{"\u00E9sk_live_" + sixteen + "\u0646", true}, // words end as in ASCII
             Case{"ghp_" + sixteen, true},
             Case{"gho_" + sixteen.substr(1) + "-", false}, // ends in no word
             Case{"github_pat_" + sixteen + "-", true},
             Case{"dft_" + sixteen, true},
             Case{"df_" + sixteen, true},
             Case{"sk-proj_" + sixteen, true},
             Case{"sk-ant_" + sixteen, true},
             Case{"ghx_" + sixteen, false},
             Case{"ghp_" + sixteen.substr(1), false},
             Case{"sk-" + twenty, true},
             Case{"sk-" + twenty.substr(1), false},
             Case{"sk-proj-" + twenty, true},
             Case{"task-" + twenty, false},
             Case{"Authorization: Bearer " + sixteen, true},
             Case{"aUTHORIZATION\t=\n'BEARER  " + sixteen, true},
             Case{R"("authorization": "Bearer )" + sixteen, false}, // a quote before the colon
             Case{"authorization:\"bearer \t" + sixteen, true},
             Case{"Authorization: Bearer " + sixteen.substr(1), false},
             Case{"Authorization: Basic " + sixteen, false},
             Case{"Authorization:\u00A0Bearer " + sixteen, false}, // no blank of ASCII
             Case{"-----BEGIN PRIVATE KEY-----", true},
             Case{"a\n-----BEGIN OPENSSH PRIVATE KEY-----\nb", true},
             Case{"-----BEGIN RSA PRIVATE KEY-----", true},
             Case{"-----BEGIN EC PRIVATE KEY-----", true},
             Case{"-----BEGIN PUBLIC KEY-----", false},
             Case{"-----BEGIN DSA PRIVATE KEY-----", false},
             Case{"The quick brown fox. \xFF\xFE", false},
             Case{none, false},
         }) {
        EXPECT_EQ(ClipboardPrivacy::isCredential(text), isCredential) << text;
        EXPECT_EQ(ClipboardPrivacy::displayText(text),
                  isCredential ? "Credential hidden · remove this saved entry" : text);
    }
}

TEST(ClipboardPrivacy, HidesWhatItCannotSearchInTime)
{
    std::string hard;
    while (hard.size() < 99'000) {
        hard += "ghp_" + std::string(15, '-') + "   ";
    }
    EXPECT_FALSE(ClipboardPrivacy::isCredential(hard, 60'000));
    EXPECT_TRUE(ClipboardPrivacy::isCredential(hard, 1));
    EXPECT_TRUE(ClipboardPrivacy::isCredential("sk-" + std::string(99'997, 'x'), 60'000));
}

} // namespace KestCoreTests

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/Messages.h"
#include "platform/Clock.h"

namespace ruvo {

inline constexpr int kMenuScene = 0;
inline constexpr int kDrivingScene = 1;

/// The preference that holds the step of the guided tutorial.
inline constexpr const char* kTutorialStepKey = "tutorial_all";

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// Common functions: the toolbox of the whole game.
class CF {
public:
    CF() = delete;

    // Draws, from the run's one sequence

    /// Both ends included; `min` for an empty range.
    static int GetRandomValue(int min, int max);
    static bool GetRandomValue() { return GetRandomValue(50); }
    /// True with a chance of (percent + 1) in 101.
    static bool GetRandomValue(int percent) { return percent >= GetRandomValue(0, 100); }
    /// By rising thresholds on a scale of 0..100; a span above 4 ignores them.
    static int GetRandomValue(int min, int max, const std::vector<int>& percent);
    /// One of the values; 0 when there is none.
    static int GetRandomValue(const std::vector<int>& value);
    static int GetRandomBe2Value(int v1, int v2) { return GetRandomValue() ? v1 : v2; }
    static float GetRandomValue_Float(float min, float max);
    /// A chest tier, 1..4.
    static int GetLuckyBox();
    /// Ten digits, unrelated to the run's seed.
    static std::int64_t GetRandomId();
    /// Draws every 0.1 s until it holds `len` different values.
    static Routine GetRandomRangeNumber(std::function<void(const std::vector<int>&)> action, int min, int max, int len);
    static char Letter();
    /// What accompanies a purchase request.
    static std::string Payload();

    // Time. Durations are seconds.

    /// The stamp that every stored timer is kept in. It adds up calendar fields, so it jumps at the end of a month;
    /// saves and the server hold such stamps, so the formula cannot change.
    static double GetCurTime();
    static double StampOf(const platform::DateTime& moment);
    static platform::DateTime GetCurDate() { return platform::Clock::Now(); }
    /// "hh:mm:ss", with days (modulo 30) in front from one day up.
    static std::string GetTime(double timer);
    /// "dd:hh:mm:ss".
    static std::string GetTime_AllMethod(double timer);
    /// Months, days, hours and minutes.
    static std::string GetTime_Month(double timer);
    /// "mm:ss".
    static std::string GetTime_Minutes(double timer);
    static std::string GetTime_Under(double timer) { return GetTime_Minutes(timer); }
    /// Days and hours in words from one day up, else "hh:mm:ss".
    static std::string GetTime_Note(double timer);
    static std::string GetTime_Persian(double timer);
    static std::string GetRoundTime(double timer);
    static int GetGemCost(double timer);

    // Texts, in the interface language

    /// Row `code` of the message table (see `Msg`); empty for an unknown one.
    static std::string Messages(int code);
    static std::string Texts(int code);
    /// "7,050,302".
    static std::string Comma(std::string_view text);
    static std::string Comma(int number);
    /// "8070-6050".
    static std::string Dash(std::string_view text);
    /// The name of league 0..13.
    static std::string CurLeague(int id);
    static std::string GetDayTime(int t);
    static std::string GetWeather(int t);
    static std::string GetTrafic(int t);
    static int WeatherConvertor(int w) { return w >= 1 && w <= 3 ? w : 0; }
    static bool VerifyEmailAddress(std::string_view address);
    static int GetDifficultyReward(int traffic) { return traffic; }
    static int GetDifficultyReward(int lap, int /*traffic*/) { return lap - 1; }

    // Colours and animation

    static Color RarityColor(int id, float a);
    static Color DriftColor(int id);
    /// Red when `val1` is the greater, else green.
    static Color ColorHandler(int val1, int val2);
    static float GetDistance(Vec3 t1, Vec3 t2) { return Length(t1 - t2); }
    /// Plays state "1" on each.
    static void LayersAnimHandler(const std::vector<Ref<Animator>>& anim);
    /// Plays the state on one after another, on real time.
    static Routine PanelAnim(std::vector<Ref<Animator>> anim, float startDelay, float delay, std::string animName);

    // The device and the run

    static void OpenURL(const std::string& address);
    static std::string GetDeviceId();
    static std::string GetGameVersion();
    static bool SceneIndex(int scene);
    /// 0 below 60 Hz, 1 below 120 Hz, else 2.
    static int GetFrameRateId(int refreshRate);
    /// The guided tutorial is over and one-time hint `id` has been shown.
    static bool GetSave(int id);
    static void SetSave(int id);
};

} // namespace ruvo

/*
 * Gives each language and each term a number, which the localisation table uses as column and row.
 */
#pragma once

/// The languages and the terms of the localisation table.
namespace game::LanguageConfig {

// The order is that of the columns: English is 0 and Malay 8, which makes Max, no language itself,
// the count of 9. A new language goes just before Max.
enum class LanguageType { English, French, German, Portuguese, Spanish, Indonesian, Japanese, Arabic, Malay, Max };

inline constexpr int MAX_LANGUAGE = static_cast<int>(LanguageType::Max);

// Values run from 0 to 54 and are row numbers, so a term added or moved here needs the same change
// in the table.
enum class LanguageTerms {
    EditYourProfile,
    EditYourAvatorAndName,
    AleadyHaveAnAccount,
    SIGN_IN,
    EnterName,
    Apply,
    Next,
    SignIn,
    Email,
    PleaseEnterTheEmail,
    Password,
    InputPasswordPlaceholder,
    ForgotPassword,
    EmailFormatError,
    PasswordFormatError,
    ForgotPasswordTip,
    Submit,
    Oops,
    OK,
    ReSubmitTip,
    FailedLoadAd,
    GameTimeOutScoreTip,
    AccountIsLogged,
    LocationNotSupported,
    EmailSent,
    FrequentOperation,
    Congratulations,
    ReadyRealMatch,
    PlayNow,
    DaubAnyNumber,
    WildBallGetNovice,
    WildBall,
    TapItToDaub,
    DaubOneOfFour,
    GoldenBallGetNovice,
    GoldenBall,
    FindCalledNumberToDaub,
    PracticeGameFirst,
    PracticeGameFirstTip,
    AppScoreTip,
    Collect,
    DailySignPageTip,
    Registration,
    DoubleCheckEmailTip,
    NeedHelp,
    Register,
    CONTACT_US,
    Menu,
    SwitchAccount,
    HowToPlay,
    Support,
    FAQ,
    Sound,
    Music,
    Vibration,
};

} // namespace game::LanguageConfig

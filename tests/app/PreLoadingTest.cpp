/*
 * Runs the start-up reporting through eight simulated days, and the picture writer against a path
 * that is already taken.
 */
#include "app/boot/PreLoading.h"

#include "app/images/Files.h"
#include "engine/outside/Preferences.h"
#include "support/LinkTest.h"

#include <nlohmann/json.hpp>

using namespace game;
using engine::Bitmap;
using engine::Texture;

class PreLoadingTest : public LinkTest {};

TEST_F(PreLoadingTest, TheDeviceReportsANewPlayerAndEachReturnDayOnce) {
    Boot();
    std::string days;
    // The clock moves on 86400 seconds, one day, after each pass. The two starts within a day
    // would expose an event reported twice.
    for (int day = 1; day <= 8; ++day, ShiftClock(86400)) {
        network.ForgetRequests();
        for (int start = 0; start < 2; ++start) {
            PreLoading::SetCreateTime();
            PreLoading::LoginLogCheck();
        }
        for (const std::string& event : Events()) {
            days += std::to_string(day) + ':' + event + ' ';
            EXPECT_EQ(LastSent("event_report")["user_create_ts"].dump(), Preferences().GetString("playercreatetime"));
        }
    }
    EXPECT_EQ(days, "1:app_new_user 2:app_open_2 3:app_open_3 7:app_open_7 ");
}

TEST_F(PreLoadingTest, APictureIsNeverWrittenOverAFile) {
    Boot();
    const std::string path = DataDir() + "/logo.png";
    PreLoading::WritePNG(path, nullptr);
    // The null texture must leave no file, or the 3-pixel picture would be refused. The 4-pixel
    // one comes second and must not replace it.
    for (const int width : {3, 4}) PreLoading::WritePNG(path, Texture::FromBitmap(Bitmap::Black(width, 1)));
    EXPECT_EQ(Texture::Decode(ReadPictureFile(path).value())->Width(), 3);
}

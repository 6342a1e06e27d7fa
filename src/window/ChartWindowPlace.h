#pragma once
#include <string>
#include <vector>

class QWidget;

namespace varmex {

// Where the detached chart window sits on the screen, kept between runs in a file beside the chart settings.
inline constexpr const char* kChartWindowPlaceFile = "chartwindow.cfg";

// The file of that name in the folder of each chart settings file, in the same order.
std::vector<std::string> chartWindowPlaces(const std::vector<std::string>& chartSettingsFiles);
// Puts the window where the first readable file says; without one it stays where it is.
void restoreChartWindowPlace(QWidget& window, const std::vector<std::string>& places);
// Writes the window's place as a whole; on failure returns false with `error` naming the file and the reason.
bool saveChartWindowPlace(const QWidget& window, const std::string& place, std::string& error);

}  // namespace varmex

#pragma once

#include <string>

namespace driver {

class Driver;

/// Carries out one line of the driver's language, and gives the line of JSON that answers it.
std::string Execute(Driver& driver, const std::string& line);

/// The line with which the driver says that it is ready.
std::string Greeting(const std::string& server);

} // namespace driver

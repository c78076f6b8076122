#pragma once

#include <QString>

namespace shell {

// The product's home page address, a build setting (ZENTAVO_HOME_PAGE).
QString HomePageAddress();

}  // namespace shell

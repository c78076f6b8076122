/*
 * Returns the address compiled in from a macro, which must expand to a quoted string literal.
 */
#include "shell/home_page.h"

#ifndef ZENTAVO_HOME_PAGE
#error "ZENTAVO_HOME_PAGE must be set by the build"
#endif

namespace shell {

QString HomePageAddress() { return QStringLiteral(ZENTAVO_HOME_PAGE); }

}  // namespace shell

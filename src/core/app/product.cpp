/*
 * Holds the version text, fixed at build time by PENTAD_VERSION.
 */
#include "core/app/product.h"

namespace pentad::product {
const QString kVersion = QStringLiteral(PENTAD_VERSION);
} // namespace pentad::product

#pragma once
// Label items written one after the other, as the key of a copied node holds those of its origins.

#include <string>
#include <vector>

#include "Host/Naming/QORGNLabel.h"

/// Reads items written one after the other, each without the length in front; false (and `why`) for any
/// text that is not a sequence of well-formed items, the empty text among them.
bool QORReadLabelItems(const std::string& text, std::vector<QORGNLabel>& items, std::string* why = nullptr);

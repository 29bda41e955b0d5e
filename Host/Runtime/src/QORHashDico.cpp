// A dictionary of values by text.

#include "Host/Runtime/QORHashDico.h"

#include <algorithm>

QORHashDico::QORHashDico(int size) { values_.reserve(static_cast<std::size_t>(std::max(size, 1))); }

int QORHashDico::Insert(const char* key, void* value) {
  if (!key) return 0;
  return values_.try_emplace(key, value).second ? 1 : 0;
}

void* QORHashDico::Locate(const char* key) const {
  if (!key) return nullptr;
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : found->second;
}

int QORHashDico::Remove(const char* key) { return key && values_.erase(key) ? 1 : 0; }

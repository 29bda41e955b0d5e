#pragma once
// What the writers and readers of naming references share: telling the two kinds of node apart, reading
// labels, texts and arguments, making nodes, and the two raises of a malformed reference.

#include <memory>
#include <source_location>

#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORString.h"

namespace QORMfJN {

using Reference = QORNamingReference;
using ReferenceHandle = QORHandle<QORNamingReference>;
using Arguments = std::unique_ptr<QORListPtrQORNamingReference>;

bool IsList(const Reference* reference);
bool IsAtom(const Reference* reference);
/// The labelled list of a reference, or null when it is no labelled list.
const QORNamingEtiquette* AsList(const Reference* reference);

/// The printable text of a reference (an atom's keyword).
QORUnicodeString TextOf(const Reference& reference);
/// The label text of a labelled list.
QORUnicodeString LabelOf(const QORNamingEtiquette& list);
/// The same, raising `nullName` when the list has no label.
QORUnicodeString RequireLabel(const QORNamingEtiquette& list, const wchar_t* nullName = L"type",
                              std::source_location where = std::source_location::current());
/// A copy of the arguments of a labelled list; null for a reference that is no labelled list.
Arguments ArgumentsOf(const Reference* reference);
/// Argument `position` (from 1), or null past the end.
Reference* ArgumentAt(const QORListPtrQORNamingReference& arguments, int position);

ReferenceHandle MakeAtom(const QORUnicodeString& text);
/// A labelled list; it holds its own reference on every argument.
ReferenceHandle MakeList(const QORUnicodeString& label, const QORListPtrQORNamingReference& arguments);

/// The labelled list of `reference`: raises `nullName` for a null reference, "Journaling String not a
/// QORINamingReference" for an atom.
const QORNamingEtiquette& RequireList(const Reference* reference, const wchar_t* nullName,
                                      std::source_location where = std::source_location::current());

}  // namespace QORMfJN

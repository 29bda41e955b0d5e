#pragma once
// The builders of label texts from a feature's number, a key and names. A name that is itself a label text
// goes in as the item it holds, so that a face generated from a profile element is named by that element's
// label; any other name goes in as an atom. Each builder answers a new text, or null when its inputs name
// nothing (a name list where a label is needed holds something else).

#include <memory>

#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

using QORListValQORString = QORList<QORString>;

/// A face made by feature `featureNumber` under `key`, from what `names` label or name.
std::unique_ptr<QORString> BuildFsurLabel(long featureNumber, const QORString& key, const QORListValQORString& names,
                                          int mode);
/// The edge between the faces of two face labels; with `flag` not 0 the names of both sets tell it apart
/// from other edges between the same faces.
std::unique_ptr<QORString> BuildIRedgeLabel(const QORString& label1, const QORString& label2,
                                            const QORListValQORString& set1, const QORListValQORString& set2, int flag,
                                            int mode);
/// A face label with more names: what else the face was made from.
std::unique_ptr<QORString> BuildRsurLabel(const QORString& label, const QORListValQORString& names, int flag, int mode);
/// The vertex where the faces of the labels meet.
std::unique_ptr<QORString> BuildVertexLabel(const QORListValQORString& labels);

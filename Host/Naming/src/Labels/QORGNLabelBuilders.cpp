// The builders of label texts for faces, edges and vertices from a feature number, key and names.

#include "Host/Naming/QORGNLabelBuilders.h"

#include <algorithm>

#include "Host/Naming/QORGNLabel.h"

namespace {
/// The item of a name: the label it holds, or an atom.
QORGNLabel NameItem(const QORString& name) {
  QORGNLabel item;
  // A text that reads as type 'A' falls through like one that does not read at all: the whole text
  // becomes the content of a new atom. Only labels of other types go in as nested items.
  if (QORGNLabel::Read(name.Str(), item) && item.GetType() != 'A') return item;
  return QORGNLabel::Atom(name.Str());
}

// Only types 'S' and 'F' count as faces here. The item may already be filled when the answer is
// false, so the callers give up at once and do not use it.
bool FaceItem(const QORString& text, QORGNLabel& item) {
  return QORGNLabel::Read(text.Str(), item) && (item.GetType() == 'S' || item.GetType() == 'F');
}

/// Supports are kept in the order of their text, so that the order in which they were met does not matter.
void SortSupports(std::vector<QORGNLabel>& items) {
  std::sort(items.begin(), items.end(), [](const QORGNLabel& a, const QORGNLabel& b) {
    // Only the comparison uses the canonical form; the items being sorted keep the form in which
    // they were read.
    return a.Canonical().WriteItem() < b.Canonical().WriteItem();
  });
}

std::unique_ptr<QORString> Text(const QORGNLabel& label) { return std::make_unique<QORString>(label.Write()); }
}  // namespace

std::unique_ptr<QORString> BuildFsurLabel(long featureNumber, const QORString& key, const QORListValQORString& names,
                                          int mode) {
  if (featureNumber < 0) return nullptr;
  QORGNLabel face('S', std::to_string(featureNumber), mode);
  // The key is the first child and stays an atom even when its text would read as a label, unlike
  // the names after it, which go through NameItem in the order given.
  face.Add(QORGNLabel::Atom(key.Str()));
  for (const QORString& name : names) face.Add(NameItem(name));
  // A name can bring a whole nested label with it, so the depth is known only once the last name
  // has been added.
  if (face.Depth() > QORGNLabel::kMaxDepth) return nullptr;
  return Text(face);
}

std::unique_ptr<QORString> BuildIRedgeLabel(const QORString& label1, const QORString& label2,
                                            const QORListValQORString& set1, const QORListValQORString& set2, int flag,
                                            int mode) {
  QORGNLabel face1, face2;
  if (!FaceItem(label1, face1) || !FaceItem(label2, face2)) return nullptr;
  QORGNLabel edge('E', std::to_string(flag), mode);
  std::vector<QORGNLabel> faces{face1, face2};
  SortSupports(faces);
  for (QORGNLabel& face : faces) edge.Add(std::move(face));
  // With flag 0 both sets are left out, and with two empty sets no empty group is added. So an
  // edge has two children, its faces, or three, the last being one 'N' group with the names of
  // set1 before those of set2.
  if (flag != 0 && (!set1.IsEmpty() || !set2.IsEmpty())) {
    QORGNLabel group('N', "");
    for (const QORString& name : set1) group.Add(NameItem(name));
    for (const QORString& name : set2) group.Add(NameItem(name));
    edge.Add(std::move(group));
  }
  if (edge.Depth() > QORGNLabel::kMaxDepth) return nullptr;
  return Text(edge);
}

std::unique_ptr<QORString> BuildRsurLabel(const QORString& label, const QORListValQORString& names, int flag,
                                          int mode) {
  QORGNLabel face;
  if (!FaceItem(label, face)) return nullptr;
  // The result is the given face itself with its mode replaced, not a new item around it. New
  // names are appended after the children it already has.
  face.SetMode(mode);
  if (flag != 0)
    for (const QORString& name : names) face.Add(NameItem(name));
  if (face.Depth() > QORGNLabel::kMaxDepth) return nullptr;
  return Text(face);
}

std::unique_ptr<QORString> BuildVertexLabel(const QORListValQORString& labels) {
  std::vector<QORGNLabel> supports;
  for (const QORString& text : labels) {
    QORGNLabel item;
    if (!QORGNLabel::Read(text.Str(), item)) return nullptr;
    // One support that cannot be read, or is not of type 'S', 'F' or 'B', refuses the whole
    // vertex; no label is built from the remaining ones.
    if (item.GetType() != 'S' && item.GetType() != 'F' && item.GetType() != 'B') return nullptr;
    supports.push_back(std::move(item));
  }
  if (supports.empty()) return nullptr;
  SortSupports(supports);
  QORGNLabel vertex('X', "");
  for (QORGNLabel& item : supports) vertex.Add(std::move(item));
  if (vertex.Depth() > QORGNLabel::kMaxDepth) return nullptr;
  return Text(vertex);
}

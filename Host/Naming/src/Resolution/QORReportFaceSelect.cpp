// Selectors of faces, wire edges and domains: building them from extended labels and resolving them.

#include "Host/Naming/QORReportFaceSelect.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportDomain.h"
#include "Host/Naming/QORReportFsur.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportWire.h"
#include "Host/Runtime/QORMetaClass.h"

#include <algorithm>

QOR_REGISTER(QORReportFaceSelect).Base("QORReportSelect");
QOR_REGISTER(QORReportRsur).Base("QORReportFaceSelect");
QOR_REGISTER(QORReportFsur).Base("QORReportFaceSelect");
QOR_REGISTER(QORReportWire).Base("QORReportFaceSelect");
QOR_REGISTER(QORReportDomain).Base("QORReportFaceSelect");

namespace {
constexpr const char* kSourceFile = "Host/Naming/src/Resolution/QORReportFaceSelect.cpp";

}  // namespace

QORHandle<QORReportRsur> QORReportRsur::CreateFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportRsur>(text);
}
QORHandle<QORReportFsur> QORReportFsur::CreateFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportFsur>(text);
}
QORHandle<QORReportWire> QORReportWire::CreateFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportWire>(text);
}
QORHandle<QORReportDomain> QORReportDomain::CreateFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportDomain>(text);
}

std::uint32_t QORReportFaceSelect::GetIDScope() const {
  try {
    return static_cast<std::uint32_t>(std::stoul(label_.GetContent()));
  } catch (...) {
    return 0;
  }
}

QORString QORReportFaceSelect::GetName() const {
  if (label_.GetChildren().empty()) return {};
  return QORString(label_.GetChildren().front().GetContent());
}

QORList<QORString> QORReportFaceSelect::GetSupportLabel() const {
  QORList<QORString> labels;
  for (std::size_t index = 1; index < label_.GetChildren().size(); ++index) {
    const QORGNLabel& child = label_.GetChildren()[index];
    if (child.GetType() == 'N') continue;
    labels.Append(QORString(child.IsAtom() ? child.GetContent() : child.Write()));
  }
  return labels;
}

QORList<QORReportSelect_var> QORReportFaceSelect::GetFathers() const {
  QORList<QORReportSelect_var> fathers;
  for (const QORString& text : GetSupportLabel()) {
    QORGNLabel label;
    if (QORGNLabel::Read(text.Str(), label))
      if (auto father = FromLabel(label)) fathers.Append(father);
  }
  return fathers;
}

QORReportSelect::Resolution QORReportFaceSelect::Resolve(QORBrpScope* scope) const {
  Resolution resolution;
  // A face goes on in what it became; the faces generated next to it are other faces.
  std::vector<QORBrpObject*> nodes = QORReportResolver::Nodes(label_, *scope, QORReportResolver::Follow::Modifications);
  // A piece of a split face carries the faces it touches: of the pieces, those that touch them all stay.
  const QORGNLabel* group = QORReportResolver::GroupOf(label_);
  const QORBody_var body = AssociatedBodyOf(scope);
  if (group && body && nodes.size() > 1) {
    std::vector<QORCell*> pieces;
    for (const QORBrpObject* node : nodes)
      if (auto* cell = CellOf(node->GetAssociatedObject(1).Get())) pieces.push_back(cell);
    const auto touching = QORReportResolver::KeepTouching(
        pieces, QORReportResolver::NeighbourCells(*group, *scope), [&](QORCell* piece, QORCell* neighbour) {
          return body->GetNeighborhood(QORListPtrQORCell{piece}, 1, 0).Locate(neighbour) != 0;
        });
    std::erase_if(nodes, [&](const QORBrpObject* node) {
      return std::find(touching.begin(), touching.end(), node->GetAssociatedObject(1).Get()) == touching.end();
    });
  }
  if (nodes.empty())
    QORReportConnexityError::Raise(QORUnicodeString(std::string_view(label_.Write())), kSourceFile, __LINE__);
  resolution.cells = QORReportResolver::CellsOf(nodes);
  resolution.groups.push_back(nodes);
  resolution.own = std::move(nodes);
  return resolution;
}

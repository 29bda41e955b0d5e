// Selectors of edges and vertices named by their faces, built from extended labels.

#include "Host/Naming/QORReportEdgeSelect.h"

#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportFedge.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORReportEdgeSelect).Base("QORReportSelect");
QOR_REGISTER(QORReportIRedge).Base("QORReportEdgeSelect");
QOR_REGISTER(QORReportFedge).Base("QORReportEdgeSelect");
QOR_REGISTER(QORReportBRedge).Base("QORReportEdgeSelect");
QOR_REGISTER(QORReportVertex).Base("QORReportEdgeSelect");

QORHandle<QORReportIRedge> QORReportIRedge::CreateIRedgeFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportIRedge>(text);
}
QORHandle<QORReportFedge> QORReportFedge::CreateFedgeFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportFedge>(text);
}
QORHandle<QORReportBRedge> QORReportBRedge::CreateBRedgeFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportBRedge>(text);
}
const QORGNLabel* QORReportBRedge::OwnItem(const QORGNLabel& label) {
  if (label.GetType() != kLabelType || label.GetContent() != kNamedByItsNode) return nullptr;
  for (const QORGNLabel& child : label.GetChildren())
    if (!child.TellsApart()) return &child;
  return nullptr;
}
QORHandle<QORReportVertex> QORReportVertex::CreateVertexFromExtendedLabel(const QORString& text, int) {
  return QORReportSelect::FromLabelTextOf<QORReportVertex>(text);
}

QORReportSelect_var QORReportSelect::FromEdgeLabel(const QORGNLabel& label) {
  // An edge names two faces, a border edge one, a vertex at least one; each support is a face item (or, for
  // a vertex, a border-edge item), then at most one neighbour group and at most one group of twins come.
  std::size_t supports = 0, groups = 0, twins = 0;
  for (const QORGNLabel& child : label.GetChildren()) {
    if (child.GetType() == 'T') {
      if (!QORReportResolver::AreTwins(child)) return {};
      ++twins;
      continue;
    }
    if (twins) return {};
    if (child.GetType() == 'N') {
      ++groups;
      continue;
    }
    if (groups) return {};
    const char type = child.GetType();
    const bool face = type == 'S' || type == 'F';
    if (!face && !(label.GetType() == 'X' && (type == 'B' || type == 'W'))) return {};
    ++supports;
  }
  if (groups > 1 || twins > 1) return {};
  switch (label.GetType()) {
    case QORReportIRedge::kLabelType:
      return supports == 2 ? QORReportSelect_var(new QORReportIRedge(label)) : QORReportSelect_var();
    case QORReportFedge::kLabelType:
      return supports == 2 ? QORReportSelect_var(new QORReportFedge(label)) : QORReportSelect_var();
    case QORReportBRedge::kLabelType:
      return supports == 1 ? QORReportSelect_var(new QORReportBRedge(label)) : QORReportSelect_var();
    case QORReportVertex::kLabelType:
      return supports >= 1 ? QORReportSelect_var(new QORReportVertex(label)) : QORReportSelect_var();
  }
  return {};
}

QORList<QORString> QORReportEdgeSelect::GetSupportLabel() const {
  QORList<QORString> labels;
  for (const QORGNLabel& child : label_.GetChildren())
    if (!child.TellsApart()) labels.Append(QORString(child.Write()));
  return labels;
}

QORList<QORString> QORReportEdgeSelect::GetLimitLabel() const {
  QORList<QORString> labels;
  for (const QORGNLabel& child : label_.GetChildren())
    if (child.GetType() == 'N')
      for (const QORGNLabel& limit : child.GetChildren()) labels.Append(QORString(limit.Write()));
  return labels;
}

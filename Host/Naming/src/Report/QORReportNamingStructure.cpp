// Naming structures: the scope and nodes of an operand or result, its keyword and identifiers, and its check.

#include "Host/Naming/QORReportNamingStructure.h"

#include "Host/Naming/QORMfKeys.h"

// Ties a feature's geometry to a naming scope and gives each cell's node the keyword of the key
// set for that cell. CreateScope settles the scope once, and later calls return the same pointer.
// CreateNodes finds each cell's key in the keyed list, so SetAssociatedObject has to run before
// it. While no scope is held, identity comes from the feature number.
QORReportNamingStructure::QORReportNamingStructure(long featureNumber, const QORBaseUnknown_var& geometry, int level)
    : featureNumber_(featureNumber), geometry_(geometry), level_(level) {}

QORReportNamingStructure::QORReportNamingStructure(QORBrpScope* scope, int level)
    : scope_(scope), featureNumber_(scope ? scope->GetIdentifier().GetULong32() : 0), level_(level) {}

QORReportNamingStructure::~QORReportNamingStructure() = default;

std::unique_ptr<QORReportAppliElt> QORReportNamingStructure::Copy() const {
  return std::make_unique<QORReportNamingStructure>(*this);
}

long QORReportNamingStructure::GetID() const {
  // A held scope's identifier wins over the feature number, so the answer can change once
  // CreateScope adopts a scope that already existed.
  return scope_ ? static_cast<long>(scope_->GetIdentifier().GetULong32()) : featureNumber_;
}

QORGnIdentifier QORReportNamingStructure::GetGnIdentifier() const {
  if (scope_) return scope_->GetIdentifier();
  if (identifier_) return *identifier_;
  return QORGnIdentifier(static_cast<std::uint32_t>(GetID()));
}

QORListValQORBaseUnknown_var QORReportNamingStructure::GetSubElts() const {
  QORListValQORBaseUnknown_var objects;
  for (const auto& [key, object] : keyed_) objects.Append(object);
  return objects;
}

int QORReportNamingStructure::CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells) {
  if (!scope) return 0;
  int made = 0;
  for (const auto& cell : cells) {
    if (!cell) continue;
    QORBrpObject* node = scope->CreateNode();
    // A cell that was given no key still gets a node, with an empty label.
    node->SetLabel(GetKeyWord(cell));
    scope->AssociateNode(node, cell);
    ++made;
  }
  return made;
}

HRESULT QORReportNamingStructure::Check(QORBrpGraph* graph) const {
  // Without a scope there is nothing to compare, so the check passes whatever the graph, null
  // included.
  if (!scope_) return S_OK;
  return scope_->GetGraph() == graph && !scope_->IsDeleted() ? S_OK : E_FAIL;
}

QORString QORReportNamingStructure::GetExternalName(const QORBaseUnknown_var& object) const {
  return GetKeyWord(object);
}

QORBrpScope* QORReportNamingStructure::CreateScope(QORBrpGraph* graph) {
  if (scope_) return scope_;
  if (!graph) return nullptr;
  // A scope already associated to the geometry is adopted with its own identifier, so that a
  // second one is not created for the same geometry.
  if (geometry_)
    if (QORBrpScope* associated = graph->FindScopeAssociatedTo(geometry_.Get())) return scope_ = associated;
  scope_ = graph->CreateScope(static_cast<std::uint32_t>(featureNumber_));
  if (geometry_) scope_->SetAssociatedObject(geometry_);
  return scope_;
}

int QORReportNamingStructure::HasAKeyAndUsesIt() const {
  for (const auto& [key, object] : keyed_)
    if (!key.IsEmpty() && key != MfKeyNone) return 1;
  return 0;
}

HRESULT QORReportNamingStructure::SetAssociatedObject(const QORUnicodeString& key, const QORBaseUnknown_var& object) {
  if (!object) return E_INVALIDARG;
  // An object is held once: setting it again replaces its key, so the first match in GetKeyWord is
  // the only one.
  for (auto& [held, existing] : keyed_)
    if (existing == object) {
      held = key;
      return S_OK;
    }
  keyed_.emplace_back(key, object);
  return S_OK;
}

QORString QORReportNamingStructure::GetKeyWord(const QORUnicodeString& key) const {
  if (key.IsEmpty() || key == MfKeyNone) return {};
  // Several keys share one keyword, so the label alone cannot tell them apart: MfKeyTop and
  // MfKeyEnd both give "2".
  if (key == MfKeyTop || key == MfKeyTopGeometry || key == MfKeyEnd || key == MfKeyOutsideThickness) return "2";
  if (key == MfKeyBottom || key == MfKeyBottomGeometry || key == MfKeyStart || key == MfKeyInsideThickness) return "1";
  if (key == MfKeyExtrudedFrom) return "0";
  return key.ToString();
}

QORString QORReportNamingStructure::GetKeyWord(const QORBaseUnknown_var& object) const {
  for (const auto& [key, held] : keyed_)
    if (held == object) return GetKeyWord(key);
  return {};
}

#pragma once
// A naming structure: one operand or the result of a procedural report. It says which scope the operand
// comes from (or, failing one, which geometry and which feature number), and which of its sub-elements carry
// which key. A key names the role of a face (top, bottom, extruded from, ...); the report labels the nodes it
// makes for keyed cells with the key's word.

#include <optional>
#include <utility>
#include <vector>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportAppliElt.h"

class QORReportNamingStructure : public QORReportAppliElt {
 public:
  /// A result, or an operand without scope: its feature number and its geometry (a body or a cell).
  QORReportNamingStructure(long featureNumber, const QORBaseUnknown_var& geometry, int level);
  /// An operand with a scope.
  QORReportNamingStructure(QORBrpScope* scope, int level);
  QORReportNamingStructure(const QORReportNamingStructure& other) = default;
  QORReportNamingStructure& operator=(const QORReportNamingStructure& other) = default;
  ~QORReportNamingStructure() override;

  std::unique_ptr<QORReportAppliElt> Copy() const override;
  /// The feature number: the scope's identifier, or the number given.
  virtual long GetID() const;
  /// The identifier of the scope the structure names: its scope's, else the one given, else its number.
  QORGnIdentifier GetGnIdentifier() const;
  /// A result stored for a log node takes the node's two-word identifier.
  void SetGnIdentifier(const QORGnIdentifier& identifier) { identifier_ = identifier; }
  virtual int GetLevel() const { return level_; }
  virtual QORBaseUnknown_var GetGeometry() const { return geometry_; }
  /// The keyed sub-elements, in the order they were given.
  virtual QORListValQORBaseUnknown_var GetSubElts() const;
  /// Makes in `scope` one node per given cell, labelled with its key word; returns how many.
  virtual int CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells);
  /// S_OK when the structure's scope, if any, belongs to `graph` and is live.
  virtual HRESULT Check(QORBrpGraph* graph) const;
  /// 0: the structure names its elements by the graph alone.
  virtual int ExternalNamingPriority() const { return 0; }
  virtual QORString GetExternalName(const QORBaseUnknown_var& object) const;
  virtual QORBrpScope* GetScope() const { return scope_; }
  /// The scope of the structure: its own, else the one the graph associates with its geometry, else a new
  /// one of its feature number.
  virtual QORBrpScope* CreateScope(QORBrpGraph* graph);
  virtual int HasAKey() const { return keyed_.empty() ? 0 : 1; }
  /// 1 when a key other than the empty key goes with a sub-element.
  virtual int HasAKeyAndUsesIt() const;
  virtual HRESULT SetAssociatedObject(const QORUnicodeString& key, const QORBaseUnknown_var& object);
  virtual const std::vector<std::pair<QORUnicodeString, QORBaseUnknown_var>>& GetAssociatedObjects() const {
    return keyed_;
  }
  /// The word a node made for a key is labelled with: "2" for a top, end or outside face, "1" for a bottom,
  /// start or inside face, "0" for a face extruded from a profile, empty for no key, else the key itself.
  virtual QORString GetKeyWord(const QORUnicodeString& key) const;
  /// The word of the key that goes with `object`; empty when it has none.
  virtual QORString GetKeyWord(const QORBaseUnknown_var& object) const;

 private:
  QORBrpScope* scope_ = nullptr;
  long featureNumber_ = 0;
  std::optional<QORGnIdentifier> identifier_;
  QORBaseUnknown_var geometry_;
  int level_ = 0;
  std::vector<std::pair<QORUnicodeString, QORBaseUnknown_var>> keyed_;
};

/// The scope of a report's operand in the graph: the structure's own, else the one the graph associates with
/// its geometry; null for an operand that is no naming structure, and without a graph to look in.
inline QORBrpScope* OperandScopeIn(QORReportAppliElt* operand, QORBrpGraph* graph) {
  const auto* structure = dynamic_cast<QORReportNamingStructure*>(operand);
  if (!structure) return nullptr;
  if (QORBrpScope* own = structure->GetScope()) return own;
  const QORBaseUnknown_var geometry = structure->GetGeometry();
  return graph && geometry ? graph->FindScopeAssociatedTo(geometry.Get()) : nullptr;
}

#pragma once
// A node of the naming graph: one face, border edge, wire edge, border vertex or domain of a feature's result,
// with the nodes it came from (fathers) and the nodes it became (sons). A node is made in one scope, its
// creating scope, and is listed by every later scope whose result still holds its element unchanged: a step
// of the model costs the nodes of what it changed, not of the whole result.
//
// Its naming key is what a selector names it by within its creating scope: the label when it has one, else
// the key that its name holds.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Naming/QORBrpRoot.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;
class QORBrpObject;
using QORListPtrQORBrpObject = QORList<QORBrpObject*>;

/// How a node came from its fathers, as the report of its creating scope recorded it.
enum class QORReportNodeType : std::int32_t {
  Modification = 0,
  Generation = 1,
  GenerationCovering = 2,
  Covering = 3,
  PseudoCovering = 4,
  TWBCovering = 5,
  Unknown = 6
};

class QORBrpObject : public QORBrpRoot {
  QOR_CLASS(QORBrpObject);

 public:
  /// 0 an ordinary node; 1 a node whose partner lies in the scope found for its scope's identifier; 2 one whose
  /// partner lies in the scope imported through its scope's bridge.
  int GetNodeType() const { return partnerType_; }
  void SetNodeType(int partnerType) { partnerType_ = partnerType; }
  /// 0 for a node without history (an ancestor walk ends there), 1 otherwise.
  int Type() const { return fathers_.empty() ? 0 : 1; }

  QORReportNodeType GetReportNodeType() const { return reportType_; }
  void SetReportNodeType(QORReportNodeType type);

  /// A node made by a modification of one father among several sons, or merging several fathers, whose own
  /// report says nothing new: the simplification nodes of a split or a merge.
  bool IsASimplificationNode() const;

  /// The persistent key of the node in its graph (never 0, never reused).
  std::uint32_t GetKey() const { return key_; }
  QORBrpScope* GetScope() const { return scope_; }
  /// Every scope that lists the node, its creating scope first.
  const std::vector<QORBrpScope*>& GetScopes() const { return scopes_; }
  bool IsListedBy(const QORBrpScope* scope) const;

  // History.
  const std::vector<QORBrpObject*>& GetFathers() const { return fathers_; }
  const std::vector<QORBrpObject*>& GetSons() const { return sons_; }
  QORListPtrQORBrpObject GetParents() const { return QORListPtrQORBrpObject(fathers_); }
  QORListPtrQORBrpObject GetChildren() const { return QORListPtrQORBrpObject(sons_); }
  /// Adds a father (and this node to its sons); a father already there is not added again.
  void AddFather(QORBrpObject* father);
  /// Whether no scope that is not deleted lists the node or any node that came from it, so that no
  /// resolution in such a scope can reach anything through it: the node of a result that its feature and
  /// every feature after it have rebuilt since. It is so from the deletion of the last scope that listed
  /// it or what came from it, until a scope lists it or what comes from it again.
  bool IsSpent() const { return spent_; }
  /// Marks the node as one that a walk down the history went through, not finding it in the scope walked to,
  /// so that a change below it tells its graph (GetPassedStamp), and so does a scope that lists it
  /// (GetPassedListingStamp).
  void MarkPassed() { passed_ = true; }

  // Names.
  const _SEQUENCE_octet& GetName() const { return name_; }
  void SetName(const _SEQUENCE_octet& name);
  const _SEQUENCE_octet& GetAnnotation() const { return annotation_; }
  void SetAnnotation(const _SEQUENCE_octet& annotation) { annotation_ = annotation; }
  const QORString& GetLabel() const { return label_; }
  void SetLabel(const QORString& label);
  /// The text a selector names the node by in its creating scope.
  std::string GetNamingKey() const;
  /// 1 when the node's naming key is the text of `name` (one octet a character), as a location names its
  /// element; 0 otherwise, and for an empty name.
  int CompareName(const _SEQUENCE_octet& name) const;

  // Keyed data.
  HRESULT PutData(const _SEQUENCE_octet& key, const _SEQUENCE_octet& value, int overwrite = 1);
  HRESULT GetData(const _SEQUENCE_octet& key, _SEQUENCE_octet& value) const;
  HRESULT RemoveData(const _SEQUENCE_octet& key);
  void RemoveAllData() { data_.clear(); }
  /// The names of the node's applicative attributes: the data keys made of "KNQ" and a name, without the
  /// "KNQ". The node's other data (its colour, its virtual fathers) are no attributes.
  QORListValQORUnicodeString GetAttributeList() const;
  const std::map<_SEQUENCE_octet, _SEQUENCE_octet>& Data() const { return data_; }

  /// What ReportAttributesOn carries: the applicative attributes (keyed data), the colour attribute, or both.
  enum ReportedAttributes : int { ApplicativeAttributes = 1, ColorAttribute = 2, AllAttributes = 3 };
  /// Copies this node's attributes of the kinds asked onto `target`, replacing those of the same keys.
  /// E_INVALIDARG for a null target or this node itself.
  HRESULT ReportAttributesOn(QORBrpObject* target, int reported);
  /// Makes this node a virtual father of each node of the list: a node whose attributes those nodes take
  /// over although they do not come from it. Kept in the sons' keyed data, so it is saved with the graph.
  HRESULT VirtualFatherOf(const QORListPtrQORBrpObject& sons);
  /// The virtual fathers of this node that its graph still holds.
  QORListPtrQORBrpObject GetVirtualFathers() const;

  // Who set the node's colour, opacity and effect, and how strongly. The colour and opacity ones are those
  // of the node's colour attribute; the effect's is kept beside it in the keyed data. A priority and owner
  // of 0 and 0 on a node that has none leaves the node's data as it was.
  QORBrpPriorityAndOwnerAttr GetColorPriorityAndOwner() const;
  QORBrpPriorityAndOwnerAttr GetOpacityPriorityAndOwner() const;
  QORBrpPriorityAndOwnerAttr GetEffectPriorityAndOwner() const;
  /// E_FAIL, the node unchanged, when its colour attribute cannot be read.
  HRESULT SetColorPriorityAndOwner(std::uint16_t priority, std::uint32_t owner);
  HRESULT SetOpacityPriorityAndOwner(std::uint16_t priority, std::uint32_t owner);
  HRESULT SetEffectPriorityAndOwner(std::uint16_t priority, std::uint32_t owner);

  /// 1 for a node made for a domain, 0 for a cell.
  int GetTopologyType() const { return topologyType_; }
  void SetTopologyType(int type);
  /// A modification node of a split or a merge (the kind field of the status word).
  void SetModificationNode(int mark);
  int IsAModificationNode() const { return (status_ & KindMask) == KindModification; }
  /// A node that a copy made (the GeneratedCopy mark of the status word).
  bool IsACopyNode() const { return (status_ & GeneratedCopy) != 0; }

  // Associated objects: the node's cells (or domain), from 1.
  int GetNbAssociatedObjects() const { return associated_.Size(); }
  QORBaseUnknown_var GetAssociatedObject(int position) const;
  const QORListValQORBaseUnknown_var& GetAssociatedObjects() const { return associated_; }
  void AddAssociatedObject(const QORBaseUnknown_var& object);
  void RemoveAssociatedObjects();

 private:
  friend class QORBrpGraph;
  friend class QORBrpScope;
  QORBrpObject(QORBrpGraph* graph, QORBrpScope* scope, std::uint32_t key);
  /// Tells a change to how the node came from its fathers (a new father, another report type) to what keeps
  /// the walks down the graph: a walk goes through a node without sons only to ask whether the scope it walks
  /// to lists it, so for such a node only the scopes that list it change their listing stamps; for any other
  /// the graph changes its history stamp.
  void NoteWayDownChanged(QORBrpGraph* graph);
  /// Marks the node spent when it is, and then each of its fathers that is spent in turn; a node so marked
  /// lets go of its cells when every scope that lists it let go of its result.
  void MarkSpentIfOutlived();
  /// Clears the mark of the node and of every spent node above it.
  void Revive();
  /// Lets go of the node's cells when it is spent and every scope that lists it let go of its result.
  void LetGoCellsIfOutlived();

  std::uint32_t key_ = 0;
  QORBrpScope* scope_ = nullptr;
  std::vector<QORBrpScope*> scopes_;
  std::vector<QORBrpObject*> fathers_;
  std::vector<QORBrpObject*> sons_;
  int partnerType_ = 0;
  QORReportNodeType reportType_ = QORReportNodeType::Generation;
  _SEQUENCE_octet name_;
  _SEQUENCE_octet annotation_;
  QORString label_;
  std::map<_SEQUENCE_octet, _SEQUENCE_octet> data_;
  int topologyType_ = 0;
  QORListValQORBaseUnknown_var associated_;
  bool spent_ = false;
  bool passed_ = false;
  // Whether the graph's index by naming key lists the node: a node is listed from its first name or label on,
  // so that a new node's first one has nothing to take it off.
  bool keyIndexed_ = false;
};

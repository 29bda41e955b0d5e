#pragma once
// A naming scope: the naming data of one result of one feature. It lists its nodes (those it made and those
// it took over unchanged from older scopes), its associated objects (the result body first) and its parent
// scopes, and finds the nodes of a cell through an index rather than by walking its nodes. Its two look-up
// tables (objects to nodes, nodes to positions) are built from the node list, so emptying them loses
// nothing: the next look-up builds them again. Each is a flat table in a block or two, since a part holds
// a result of every feature and their scopes list every cell: a table with one allocation an entry
// would fill the heap with small blocks among the kernel's. The table of objects is read far less often
// than nodes are added, so it is built on its first look-up only.
//
// A scope is live while it is neither deleted nor passive. A deleted scope stays readable with its mark, and
// can come alive again while it still holds its result: it does until its feature's next result is stored
// whole. Then it lets go of its result body and of the cells of the nodes that only such scopes list (or
// that later become spent, as they do); its nodes, their labels, data and history stay.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Naming/QORGnIdentifier.h"
#include "Host/Naming/QORIGnAssociatedObject.h"

class QORBody;
class QORBrpScope;
using QORListPtrQORBrpScope = QORList<QORBrpScope*>;

class QORBrpScope : public QORBrpRoot {
  QOR_CLASS(QORBrpScope);

 public:
  /// Node kinds asked of a scope.
  enum NodeKind : int { Cells = 0, Domains = 1, All = 10 };

  QORGnIdentifier GetIdentifier() const { return identifier_; }
  /// The feature or the log node the scope was made for, found by its identifier; null when it is gone.
  QORIGnAssociatedObject_var GetSpecObject() const;
  /// A number that no other scope of the graph has had; a rebuilt scope gets a new one. Later scopes have
  /// greater keys.
  std::uint32_t GetKey() const { return key_; }
  bool IsLive() const { return !deleted_ && (status_ & Passive) == 0; }
  /// Whether the scope let go of its result, once a later one of its feature was stored; it cannot come alive again.
  bool HasLetGoItsResult() const { return resultLetGo_; }
  bool IsPassive() const { return (status_ & Passive) != 0; }
  void SetPassive(bool passive);
  /// Whether a bridge was ever made for this scope, even one deleted since; kept when the graph is saved.
  bool HasBeenNamedByBridge() const { return (status_ & NamedByBridge) != 0; }
  /// Whether the scope's nodes carry attributes that must move to the nodes later results make from them;
  /// kept when the graph is saved.
  int HasMovableAttribute() const { return (status_ & MovableAttribute) != 0 ? 1 : 0; }
  void SetMovableAttribute(int movable) {
    if (movable)
      SetStatusBits(MovableAttribute);
    else
      ClearStatusBits(MovableAttribute);
  }

  // Kernel buffering of scope bodies. While it runs, the bodies that scopes let go (replaced, removed, or
  // dropped with their scope) are held rather than released, so that their cells stay valid; its end
  // releases them all. Starts and stops nest: the outermost stop releases.
  static void StartRZLBuffer();
  static void StopRZLBuffer();
  static bool IsRZLBuffering();
  /// How many bodies the buffer holds.
  static int GetNbRZLBufferedBodies();

  /// Marks the scope's body as one that the light design mode shows, and so keeps.
  void SmartBody() { SetStatusBits(SmartBodyKept); }
  bool KeepsSmartBody() const { return (GetStatus() & SmartBodyKept) != 0; }

  /// Internal scopes (the private scopes of reference features) are not saved automatically: the naming
  /// container saves them only while their feature lives in the document.
  void NoAutoSave() { autoSave_ = false; }
  bool IsToBeSaved() const { return autoSave_; }

  // Nodes.
  /// Makes a node whose creating scope is this one.
  QORBrpObject* CreateNode();
  /// Lists a node of another scope as well; 0 when it was already listed (with `checkDuplicate` set) or null.
  int AddToScope(QORBrpObject* node, int checkDuplicate = 1);
  /// Makes room for `count` nodes in all, so that listing that many grows neither the list nor its table of
  /// positions on the way.
  void ReserveNodes(std::size_t count);
  /// Takes a node off this scope's list (its creating scope keeps it).
  int RemoveFromScope(QORBrpObject* node);
  int GetNbNodes(int kind = Cells) const;
  /// The node at `position` (from 1) among the nodes of `kind`, or null outside.
  QORBrpObject* GetTheGNNode(int position, int kind = All) const;
  QORBrpObject* GetNode(int position, int kind = Cells) const { return GetTheGNNode(position, kind); }
  QORListPtrQORBrpObject GetNodes(int kind = All) const;
  /// The 1-based position of the node among all the scope's nodes, 0 when absent.
  int LocateMyNode(const QORBrpObject* node) const;
  bool Holds(const QORBrpObject* node) const;
  /// A number that changes, to one no scope or graph had before, whenever the scope lists a node more or one
  /// less, or a node it lists that has no sons gains a father or another report type (which changes what a
  /// walk down to the scope finds, and no other walk's).
  std::uint64_t GetListingStamp() const { return listingStamp_; }
  /// 1 when a node of the scope carries applicative attributes (data under a key that starts with "KNQ"),
  /// else 0.
  int HasKNQ() const;
  /// 2 when a node of the scope carries a colour attribute of its own, else 0: the import's synchronisation
  /// status reads these two values and no other.
  int HasVisualProperty() const;
  /// Appends the scope's nodes associated with `object` (a cell or domain); returns how many.
  int FindNodesAssociatedToObject(const QORBaseUnknown_var& object, QORListPtrQORBrpObject& nodes) const;
  /// The same, found by the object's identity, without a counted handle to it: a store asks this of every
  /// cell of its result.
  int FindNodesAssociatedToObject(const QORBaseUnknown* identity, std::vector<QORBrpObject*>& nodes) const;
  /// Appends the nodes of the reference scope (the one this scope imports) that stand for the same objects as
  /// the node; returns how many were appended.
  int FindCorrespNodesInRef(const QORBrpObject* node, const QORBrpScope* reference,
                            QORListPtrQORBrpObject& nodes) const;
  /// Appends the nodes of the copy scope that stand for the node of this scope: the node itself when the copy
  /// lists it, its sons that the copy lists, and the copy's nodes of the same objects; 1 when it found any.
  int FindCorrespNodesInCopy(const QORBrpObject* node, const QORBrpScope* copy, QORListPtrQORBrpObject& nodes) const;
  /// Associates a node with an object inside this scope's index (the node's own list gains it too).
  void AssociateNode(QORBrpObject* node, const QORBaseUnknown_var& object);
  HRESULT PutDataOnNode(QORBrpObject* node, const _SEQUENCE_octet& key, const _SEQUENCE_octet& value);
  HRESULT GetDataOnNode(const QORBrpObject* node, const _SEQUENCE_octet& key, _SEQUENCE_octet& value) const;

  // Associated objects: the result body at 1.
  int GetNbAssociatedObjects() const { return associated_.Size(); }
  QORBaseUnknown_var GetAssociatedObject(int position = 1) const;
  void SetAssociatedObject(const QORBaseUnknown_var& object);
  void AddAssociatedObject(const QORBaseUnknown_var& object);
  void RemoveAssociatedObject();
  bool HasAssociatedObject(const QORBaseUnknown* object) const;
  /// Builds the cell index again from the nodes' associated objects, at its next look-up.
  void Refresh();
  /// Empties the table of objects to nodes; the next look-up of an object builds it from the nodes again.
  void EmptyBrpAtomTable();
  /// Empties the table of nodes to positions; the next look-up of a node builds it from the node list again.
  void EmptyShortAtomTable();

  // Colours. Every scope carries a visual attribute; it is kept in memory, and its feature's next update
  // fills it again after the graph is read back.
  /// A copy of the scope's visual attribute, for the caller.
  std::unique_ptr<QORBrpVisuAttributeOnScope> GetVisuAttribute() const {
    return std::make_unique<QORBrpVisuAttributeOnScope>(visuAttribute_);
  }
  void SetVisuAttribute(const QORBrpVisuAttributeOnScope& attribute) { visuAttribute_ = attribute; }
  /// S_OK once the graphic properties of the scope's attribute were filled.
  HRESULT IsGraphicPropertyValuated() const { return visuAttribute_.AreGraphicPropertiesValuated(); }
  /// Whether the scope's shape feature absorbs, inside an ordered set, the feature of `number` (0: the
  /// features it modifies). S_OK with the number, S_FALSE when it absorbs none, E_INVALIDARG never set.
  HRESULT IsShapeAbsorbingUnderOrderedSet(std::uint32_t& number) const;
  void SetShapeAbsorbingUnderOrderedSet(std::uint32_t number) { shapeAbsorbing_ = number; }
  void SetNotShapeAbsorbingUnderOrderedSet() { shapeAbsorbing_ = kNotShapeAbsorbing; }

  // Parents and descendants.
  void AddScopeParent(QORBrpScope* parent);
  void RemoveAllScopeParents() { parents_.clear(); }
  QORListPtrQORBrpScope GetListScopesParents() const { return QORListPtrQORBrpScope(parents_); }
  /// Every scope above this one through the parent links, nearest first.
  HRESULT GetAncestorsScope(QORListPtrQORBrpScope& ancestors) const;
  /// Every live scope that lists one of this scope's own nodes or has it as an ancestor.
  HRESULT GetDescendantsScope(QORListPtrQORBrpScope& descendants) const;

 private:
  friend class QORBrpGraph;
  friend class QORBrpObject;
  QORBrpScope(QORBrpGraph* graph, QORGnIdentifier identifier, std::uint32_t key);
  ~QORBrpScope() override;
  /// Empties the associated objects, handing them to the body buffer while it runs.
  void LetGoAssociatedObjects();
  /// Appends an associated object, which the graph then finds the scope by.
  void HoldAssociatedObject(const QORBaseUnknown_var& object);
  /// Lets go of the result body, and of the cells of the listed nodes that no scope holding its result
  /// lists and no live history passes through. A body the light design mode shows is kept.
  void LetGoResult();
  /// Adds the node's pairings with its objects to the table of objects, when that table is built.
  void IndexNode(QORBrpObject* node) const;
  /// Notes that a node it lists is spent, while it holds its result.
  void NoteSpent(QORBrpObject* node) {
    if (!resultLetGo_) spentListed_.push_back(node);
  }
  void EnsureObjectTable() const;
  void EnsurePositionTable() const;
  /// The position (from 1) of the node in the node list, 0 when absent.
  int PositionOf(const QORBrpObject* node) const;

  /// The shape-absorbing state of a scope that absorbs nothing.
  static constexpr std::int64_t kNotShapeAbsorbing = -1;

  QORGnIdentifier identifier_;
  std::uint32_t key_ = 0;
  /// Where the scope lies among its graph's scopes, from 0.
  std::size_t position_ = 0;
  /// Whether the graph's list of the scopes not deleted holds it (see QORBrpGraph::undeleted_).
  bool listedUndeleted_ = false;
  QORBrpVisuAttributeOnScope visuAttribute_;
  std::optional<std::int64_t> shapeAbsorbing_;
  bool autoSave_ = true;
  bool resultLetGo_ = false;
  /// One pairing of the table of objects: a cell or domain and a node of the scope associated with it, with
  /// the next pairing of the same object (an index from 1 into the pairings, 0 for none).
  struct ObjectPairing {
    const QORBaseUnknown* object = nullptr;
    QORBrpObject* node = nullptr;
    std::uint32_t next = 0;
  };

  std::vector<QORBrpObject*> nodes_;
  // The listed nodes that were spent while the scope held its result, some more than once or revived since: when
  // it lets go of its result, these are the nodes whose cells may go, and the others are not read.
  std::vector<QORBrpObject*> spentListed_;
  std::uint64_t listingStamp_;
  // The table of positions: open addressing by the node's address, each slot a position in nodes_ (from 1)
  // or 0 when free. It holds every listed node; it is empty while the scope lists none (unless ReserveNodes
  // made it ready) or after EmptyShortAtomTable let it go, and the next look-up of a position makes it again
  // from nodes_.
  mutable std::vector<std::uint32_t> positionSlots_;
  // The table of objects: the pairings in the order they were made, and open addressing by the object's
  // address over the first pairing of each object (an index from 1, 0 when free).
  mutable std::vector<ObjectPairing> pairings_;
  mutable std::vector<std::uint32_t> objectSlots_;
  mutable bool objectTableBuilt_ = false;
  QORListValQORBaseUnknown_var associated_;
  std::vector<QORBrpScope*> parents_;
};

/// The scope's result body: its first associated object when that is a body; empty for a null scope, one with
/// nothing associated and one whose first associated object is another kind of object (the other associated
/// objects are not looked at).
QORHandle<QORBody> AssociatedBodyOf(const QORBrpScope* scope);
/// The scope's single associated object as a body: empty unless the scope holds exactly one associated object
/// and that object is a body (a result that has several objects has no single body).
QORHandle<QORBody> SingleBodyOf(const QORBrpScope* scope);

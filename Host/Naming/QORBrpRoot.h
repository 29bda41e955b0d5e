#pragma once
// The base of what the naming graph holds (scopes, nodes, bridges): a status word and the deleted mark.
// The graph owns every root it made and frees none before itself, so a pointer handed out by the graph stays
// valid as long as the graph; a deleted root stays readable with its mark.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpGraph;

class QORBrpRoot : public QORBaseUnknown {
 public:
  /// Status bits of a root. On a scope, Passive marks one that no longer takes part in lookups by number.
  enum Status : std::uint32_t {
    Passive = 0x04,
    KindMask = 0x18,  // nodes: kind field; Modification (8) lets the simple grandfather walk go on
    KindModification = 0x08,
    GeneratedCopy = 0x400,      // nodes: made by a copy
    NamedByBridge = 0x800,      // scopes: a bridge was made for the scope once
    MovableAttribute = 0x1000,  // scopes: its nodes carry attributes that move to the nodes made from them
    SmartBodyKept = 0x2000      // scopes: the light design mode keeps the scope's body
  };

  std::uint32_t GetStatus() const { return status_; }
  void SetStatus(std::uint32_t status) { status_ = status; }
  void SetStatusBits(std::uint32_t bits) { status_ |= bits; }
  void ClearStatusBits(std::uint32_t bits) { status_ &= ~bits; }

  bool IsDeleted() const { return deleted_; }
  QORBrpGraph* GetGraph() const { return graph_; }

 protected:
  explicit QORBrpRoot(QORBrpGraph* graph) : graph_(graph) {}
  void MarkDeleted(bool deleted) { deleted_ = deleted; }
  friend class QORBrpGraph;

  QORBrpGraph* graph_ = nullptr;
  std::uint32_t status_ = 0;
  bool deleted_ = false;
};

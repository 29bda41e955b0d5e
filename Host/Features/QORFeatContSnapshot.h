#pragma once
// The values of every attribute of a container's features at one moment, which can be written back: what
// an undo needs to put a document's features, their fathers, their order and their links as they were.
//
// Features and attributes are held, so that restoring never reaches freed ones; restoring leaves a feature
// made since the snapshot as it is (an undo then takes it out on its own), and one deleted since is taken
// back into the container before the values are written back, so that it comes back with its links, its
// components and what pointed at it. The container's log of modifications is kept too: restoring takes back
// the records logged since and makes again those logged before that are gone, among them the deletions that
// a redo makes again. While a snapshot lives, the container logs modifications.

#include <cstdint>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttribute.h"

class QORFeatContSnapshot {
 public:
  explicit QORFeatContSnapshot(QORFeatCont& container);
  ~QORFeatContSnapshot();
  QORFeatContSnapshot(const QORFeatContSnapshot&) = delete;
  QORFeatContSnapshot& operator=(const QORFeatContSnapshot&) = delete;

  QORFeatCont& Container() const { return *container_; }

  /// Writes back the values that changed since the snapshot; the features whose inputs or components
  /// change are marked for rebuild. Returns how many attributes were written.
  int Restore();
  /// Takes out of the container, each alone and through no removal of its type, the features that it holds
  /// and the snapshot does not: what an undo's step made, once the values were restored. The withdrawals are
  /// logged after the restored log, so that a restore of a later snapshot that holds them takes them back.
  void TakeOutMadeSince();
  /// Whether the container was edited since the snapshot: a feature made or deleted, a modification logged
  /// or taken back, or a new value in an input or a component of a feature held, the changes that put a
  /// feature out of date. What a build writes, its outputs and its own records, is no edit.
  bool EditedSince() const;

 private:
  struct AttributeState {
    QORSpecAttribute_var attribute;
    QORSpecValue single;
    QORSpecItems items;
    bool Unchanged() const;
    /// An input or a component: a value that its feature's build reads and never writes.
    bool Defines() const;
  };
  struct FeatureState {
    QORSpecObject_var feature;
    std::vector<AttributeState> attributes;
  };
  bool StillMember(const FeatureState& state) const;
  /// Takes back into the container the features held whose deletion one of the records logged.
  void ReadmitDeleted(const std::vector<QORSpecModification_var>& records);
  static void WriteBack(const AttributeState& state);
  int WriteBackAttributes();

  QORFeatCont_var container_;
  std::vector<FeatureState> features_;
  std::vector<QORSpecModification_var> modifications_;
};

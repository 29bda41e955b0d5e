#pragma once
// The values of every attribute of a container's features at one moment, which can be written back: what
// an undo needs to put a document's features, their fathers, their order and their links as they were.
//
// Features and attributes are held, so that restoring never reaches freed ones; a feature made since the
// snapshot is left as it is, and one removed since stays removed. The container's log of modifications is
// kept too: restoring takes back the records logged since and makes again those logged before that are
// gone. While a snapshot lives, the container logs modifications.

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

 private:
  struct AttributeState {
    QORSpecAttribute_var attribute;
    QORSpecValue single;
    QORSpecItems items;
    bool Unchanged() const;
  };
  struct FeatureState {
    QORSpecObject_var feature;
    std::vector<AttributeState> attributes;
  };
  bool StillMember(const FeatureState& state) const;
  static void WriteBack(const AttributeState& state);
  int WriteBackAttributes();

  QORFeatCont_var container_;
  std::vector<FeatureState> features_;
  std::vector<QORSpecModification_var> modifications_;
};

#pragma once
// The colour and attribute B-rep features of one master feature, kept for one call of the attribute
// services together with the naming nodes each designates, so that many faces of the feature do not list
// and resolve them again; and the records of one call, found by feature.

#include <memory>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpObject.h"

class QORIZviFtrBRepManagerForZVD;

class QORZvrFtrBrepsAndFeature {
 public:
  /// Keeps the candidates that are attribute features (type 0) or colour features (type 4).
  QORZvrFtrBrepsAndFeature(const QORListValQORISpecObject_var& candidates, const QORISpecObject_var& feature, int type);
  QORZvrFtrBrepsAndFeature(const QORZvrFtrBrepsAndFeature&) = delete;
  QORZvrFtrBrepsAndFeature& operator=(const QORZvrFtrBrepsAndFeature&) = delete;
  ~QORZvrFtrBrepsAndFeature();

  const QORISpecObject_var& GetFeature() const { return feature_; }
  const QORListValQORISpecObject_var& GetAttributeFeatures() const { return attributeFeatures_; }
  const QORListValQORISpecObject_var& GetColourFeatures() const { return colourFeatures_; }
  int GetAttributeCount() const { return attributeFeatures_.Size(); }
  int GetColourCount() const { return colourFeatures_.Size(); }
  void EmptyLists() {
    attributeFeatures_.RemoveAll();
    colourFeatures_.RemoveAll();
  }

  /// Takes the B-rep feature out of the list of its type, so that no other face matches it.
  void RemoveBRepFeature(const QORISpecObject_var& brep, int type);

  /// Resolves, once per type, the nodes that each B-rep feature of the type designates.
  HRESULT InitialiseLesNoeudsDeMesFtrsBrep(int type, QORIZviFtrBRepManagerForZVD* manager);
  /// The nodes built for a B-rep feature of the type; E_FAIL before
  /// `InitialiseLesNoeudsDeMesFtrsBrep` has resolved the type, or when there are none.
  HRESULT GetNodesOfBRepFeature(const QORISpecObject_var& brep, int type, QORListPtrQORBrpObject*& nodes) const;
  /// The B-rep feature of the type that designates the face; it leaves the record once given.
  HRESULT FindMatchingBRepFeature(const QORBaseUnknown_var& face, int type, QORIZviFtrBRepManagerForZVD* manager,
                                  QORIMfBRep_var& brep, int matchMode);

 private:
  /// The node lists and the table from feature number to position of one type.
  struct Nodes {
    std::vector<QORListPtrQORBrpObject> lists;
    QORBrpBucketTable table;
    explicit Nodes(int count) : lists(count), table(count) {}
  };
  QORListValQORISpecObject_var* ListOf(int type);
  const std::unique_ptr<Nodes>& NodesOf(int type) const;

  QORISpecObject_var feature_;
  QORListValQORISpecObject_var attributeFeatures_;
  QORListValQORISpecObject_var colourFeatures_;
  std::unique_ptr<Nodes> attributeNodes_;
  std::unique_ptr<Nodes> colourNodes_;
  int attributeBuilt_ = 0;
  int colourBuilt_ = 0;
};

class QORZvrFtrBrepsAndFeatureList {
 public:
  QORZvrFtrBrepsAndFeatureList() = default;
  QORZvrFtrBrepsAndFeatureList(const QORZvrFtrBrepsAndFeatureList&) = delete;
  QORZvrFtrBrepsAndFeatureList& operator=(const QORZvrFtrBrepsAndFeatureList&) = delete;
  ~QORZvrFtrBrepsAndFeatureList();

  int Size() const { return static_cast<int>(records_.size()); }
  /// The record at a position from 1; null outside.
  QORZvrFtrBrepsAndFeature* GetRecord(int position) const;
  /// The position of the record of the feature's master, made when missing; 0 without feature or master.
  int FindOrCreate(const QORISpecObject_var& feature, int type);
  HRESULT Append(std::unique_ptr<QORZvrFtrBrepsAndFeature> record);
  /// The position of the feature's record; 0 when absent.
  int Locate(const QORISpecObject_var& feature) const;
  /// Flag 1 deletes the records; flag 0 only empties their lists. The cache is empty afterwards.
  void Empty(int flag);

 private:
  std::vector<std::unique_ptr<QORZvrFtrBrepsAndFeature>> records_;
  QORBrpBucketTable table_;
};

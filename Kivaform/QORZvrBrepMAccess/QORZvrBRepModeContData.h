#pragma once
// The data extension of the B-rep mode container ("QORBRepModeContainer"): the records of the part's tools and
// features, their indexes by number, their rebuild from the part and their dump.

#include <unordered_map>

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrBRepModeContData.h"

class QORZvrBRepModeContData : public QORIZvrBRepModeContData {
  QOR_CLASS(QORZvrBRepModeContData);

 public:
  QORZvrBRepModeContData();
  ~QORZvrBRepModeContData() override;

  QORZvrBRepModeContHead* GetHead() override { return head_.Get(); }
  HRESULT SetHead(QORZvrBRepModeContHead* head) override;
  QORZvrBRepModeContTools* GetToolList() override { return &tools_; }
  HRESULT SetToolList(QORZvrBRepModeContTools* tools) override;
  QORZvrBRepModeContFeatures* GetFeatureList() override { return &features_; }
  HRESULT SetFeatureList(QORZvrBRepModeContFeatures* features) override;
  HRESULT IndexFeature(QORZvrBRepModeContFeature* feature, int key) override;
  QORZvrBRepModeContFeature* LocateFeature(int number) override;
  HRESULT IndexTool(QORZvrBRepModeContTool* tool, int key) override;
  QORZvrBRepModeContTool* LocateTool(int number) override;
  HRESULT BuildFromPart(int mode) override;
  HRESULT Clear() override;
  HRESULT IsToolWithoutResult(int number, bool& without) override;
  HRESULT IsToolWithResult(int number, bool& with) override;
  int GetDataMode() override { return mode_; }
  void SetDataMode(int mode) override { mode_ = mode; }
  int GetHeadVersion() override { return head_->GetVersion(); }
  const QORRawCollint* GetHeadInfos() override { return &head_->GetInfos(); }
  HRESULT GetToolColumns(QORRawCollint* numbers, QORRawCollint* mainResults, QORRawCollint* unfoldedResults,
                         QORRawCollint* fathers, QORRawCollint* stamps) override;
  HRESULT Dump(void* context, QORZvrBRepModeNameFunction name) override;

  /// Appends the record to the feature list and enters it in the feature index under the key.
  void AddFeature(QORZvrBRepModeContFeature* feature, int key);

 private:
  /// Records of a number: the first record entered under a number stays the indexed one.
  class Index {
   public:
    /// -1 for a negative key, 0 when the key holds a record already, 1 when entered.
    int Enter(int key, void* record);
    void* Locate(int key) const;
    void Clear() { records_.clear(); }

   private:
    std::unordered_map<int, void*> records_;
  };

  HRESULT BuildTools(const QORISpecObject_var& node, int enclosing, bool sheetMetal);
  HRESULT FindFatherBody(const QORISpecObject_var& tool, QORISpecObject_var& father);
  void FillBodyFields(QORZvrBRepModeContTool& record, const QORISpecObject_var& body, bool sheetMetal);
  HRESULT BuildFeatures(const QORISpecObject_var& part);
  /// The records of one public component; E_FAIL when its sketch information fails.
  HRESULT BuildComponentRecords(const QORISpecObject_var& component);
  /// One record of the component itself, with its sketch information when it is a sketch.
  HRESULT AddSingleRecord(const QORISpecObject_var& component, int tool, std::uint8_t shape);
  HRESULT AddOutsideSetRecord(const QORISpecObject_var& component);
  HRESULT AddShapeOfSetRecord(const QORISpecObject_var& component, int setNumber);
  /// The result-out, shape and two separator records of a component of a body.
  HRESULT AddFourRecordGroup(const QORISpecObject_var& component, int bodyNumber);
  HRESULT BuildSketchInfos(QORZvrBRepModeContFeature& record, const QORISpecObject_var& sketch);
  void DumpFeature(const QORZvrBRepModeContFeature& feature, void* context, QORZvrBRepModeNameFunction name);
  void DumpAxis(const QORZvrBRepModeContAxis& axis);
  void DumpSubElement(const QORZvrBRepModeContSubElement& subElement);

  int mode_ = 0;
  QORZvrBRepModeContHead_var head_;
  QORZvrBRepModeContTools tools_;
  QORZvrBRepModeContFeatures features_;
  Index featureIndex_;
  Index toolIndex_;
};

#pragma once
// The data of a part document's B-rep mode container: its head and its tool and feature records, indexed by
// number, rebuilt from the part or read from the document.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORGuid.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrBRepModeContRecords.h"

inline constexpr GUID IID_QORIZvrBRepModeContData = {
    0x793D10BC, 0x1C89, 0x4B52, {0x92, 0xB8, 0x91, 0xCF, 0x38, 0xE0, 0x49, 0xCA}};

/// Gives the name of a feature of that number, for dumps; empty when it has none.
using QORZvrBRepModeNameFunction = QORUnicodeString (*)(void* context, int number);

class QORIZvrBRepModeContData : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrBRepModeContData);

 public:
  virtual QORZvrBRepModeContHead* GetHead() = 0;
  /// Replaces the head; the data then holds the new one.
  virtual HRESULT SetHead(QORZvrBRepModeContHead* head) = 0;
  virtual QORZvrBRepModeContTools* GetToolList() = 0;
  /// Replaces the tool list by a copy of the given one; the previous records are let go first.
  virtual HRESULT SetToolList(QORZvrBRepModeContTools* tools) = 0;
  virtual QORZvrBRepModeContFeatures* GetFeatureList() = 0;
  /// Replaces the feature list by a copy of the given one.
  virtual HRESULT SetFeatureList(QORZvrBRepModeContFeatures* features) = 0;
  /// Enters the record in the feature index under the key; E_FAIL for a negative key. A key that holds a
  /// record already keeps it (S_OK).
  virtual HRESULT IndexFeature(QORZvrBRepModeContFeature* feature, int key) = 0;
  virtual QORZvrBRepModeContFeature* LocateFeature(int number) = 0;
  virtual HRESULT IndexTool(QORZvrBRepModeContTool* tool, int key) = 0;
  virtual QORZvrBRepModeContTool* LocateTool(int number) = 0;
  /// Rebuilds every record from the part of the container's document.
  virtual HRESULT BuildFromPart(int mode) = 0;
  /// Lets every record go and resets the head.
  virtual HRESULT Clear() = 0;
  /// E_FAIL without head infos or for the part's own number; else S_OK, and `without` true when the tool
  /// record exists and has neither a main nor an unfolded result.
  virtual HRESULT IsToolWithoutResult(int number, bool& without) = 0;
  /// S_OK, with true, for a tool that is not known to be without result; E_FAIL otherwise.
  virtual HRESULT IsToolWithResult(int number, bool& with) = 0;
  virtual int GetDataMode() = 0;
  virtual void SetDataMode(int mode) = 0;
  virtual int GetHeadVersion() = 0;
  virtual const QORRawCollint* GetHeadInfos() = 0;
  /// Appends, per tool record, its ToolNumber, MainResult, UnfoldedResult, FatherBody and UpdateStamp.
  virtual HRESULT GetToolColumns(QORRawCollint* numbers, QORRawCollint* mainResults, QORRawCollint* unfoldedResults,
                                 QORRawCollint* fathers, QORRawCollint* stamps) = 0;
  /// Writes the feature records to the trace; E_FAIL without feature list.
  virtual HRESULT Dump(void* context, QORZvrBRepModeNameFunction name) = 0;
};
using QORIZvrBRepModeContData_var = QORHandle<QORIZvrBRepModeContData>;

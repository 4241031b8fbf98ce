/*
 * A second motorbike table with the same row layout. Because its row derives from
 * MotorPropertiesExcelItem, it reuses that Read, and MotorTable can point to a row of either table
 * through one type.
 */
#pragma once
// Table MotorProperties_eExcelData: motorbike variant with the columns of MotorPropertiesExcelData
// (config/ExcelData/MotorProperties_eExcelData).

#include "data/MotorPropertiesExcelData.h"

struct MotorProperties_eExcelItem : MotorPropertiesExcelItem {};

class MotorProperties_eExcelData : public ExcelDataBase<MotorProperties_eExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/MotorProperties_eExcelData";
    static std::shared_ptr<MotorProperties_eExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<MotorProperties_eExcelData>(path, error);
    }
};

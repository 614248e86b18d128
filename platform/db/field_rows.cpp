/*
 * Builds a dataset's fields from a table of rows, adding them in row order and then copying the
 * display and validation properties onto the field that the dataset returns.
 */
#include "platform/db/field_rows.h"

void AddFields(TDataSet& dataSet, std::initializer_list<TFieldRow> rows) {
  for (const TFieldRow& row : rows) {
    // A fkLookup row without a LookupDataSet goes through AddField, keeping its kind.
    TField& field = row.Kind == fkLookup && row.LookupDataSet
                        ? dataSet.AddLookupField(row.Name, row.Type, row.Size, row.KeyFields, *row.LookupDataSet,
                                                 row.LookupKeyFields, row.LookupResultField)
                        : dataSet.AddField(row.Name, row.Type, row.Size, row.Kind);
    if (*row.DisplayLabel) field.SetDisplayLabel(row.DisplayLabel);
    field.DisplayFormat = row.DisplayFormat;
    field.EditFormat = row.EditFormat;
    field.EditMask = row.EditMask;
    field.Visible = row.Visible;
    field.ReadOnly = row.ReadOnly;
    field.Required = row.Required;
    if (row.DisplayWidth) field.DisplayWidth = row.DisplayWidth;
  }
}

/*
 * Instantiates the invoice mappings; InvoiceAddress, which comes from OrgRequests.h, is not
 * listed.
 */
#include "records/InvoiceRecords.h"

APP_JSON_DEFINE(InvoiceItem, InvoiceTax, InvoiceListInfo, TaxNumbers, InvoiceListData, InvoiceList)

// libpq, loaded when the first store on PostgreSQL opens, which a game mostly never does.
#pragma once

#include <libpq-fe.h>

#include "engine/core/shared_library.h"

namespace backend {

// `library` must stay the first member: members are initialised in the order they are declared,
// and each entry below is given it.
struct PostgresqlLibrary {
    SharedLibrary library{"libpq.so.5"};
    SHARED_FUNCTION(library, PQclear);
    SHARED_FUNCTION(library, PQcmdTuples);
    SHARED_FUNCTION(library, PQconnectdb);
    // The library's name does not promise this one: older releases of libpq.so.5 have no pipeline
    // mode.
    SHARED_FUNCTION(library, PQenterPipelineMode);
    SHARED_FUNCTION(library, PQerrorMessage);
    SHARED_FUNCTION(library, PQexec);
    SHARED_FUNCTION(library, PQexecPrepared);
    SHARED_FUNCTION(library, PQexitPipelineMode);
    SHARED_FUNCTION(library, PQfinish);
    SHARED_FUNCTION(library, PQftype);
    SHARED_FUNCTION(library, PQgetResult);
    // PQgetvalue gives an empty string for a null, so only this tells the two apart.
    SHARED_FUNCTION(library, PQgetisnull);
    SHARED_FUNCTION(library, PQgetlength);
    // Points into the result, so the bytes must be copied or done with before PQclear.
    SHARED_FUNCTION(library, PQgetvalue);
    SHARED_FUNCTION(library, PQnfields);
    SHARED_FUNCTION(library, PQntuples);
    SHARED_FUNCTION(library, PQpipelineStatus);
    SHARED_FUNCTION(library, PQpipelineSync);
    SHARED_FUNCTION(library, PQprepare);
    SHARED_FUNCTION(library, PQresultErrorField);
    SHARED_FUNCTION(library, PQresultErrorMessage);
    SHARED_FUNCTION(library, PQresultStatus);
    SHARED_FUNCTION(library, PQsendQueryPrepared);
    SHARED_FUNCTION(library, PQsetNoticeProcessor);
    SHARED_FUNCTION(library, PQstatus);
    SHARED_FUNCTION(library, PQtransactionStatus);
};

// Throws when the library cannot be loaded.
const PostgresqlLibrary& Postgresql();

}  // namespace backend

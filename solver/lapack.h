// Prototypes of the LAPACK and BLAS routines the solver calls (Fortran
// interface: every argument by reference, column-major arrays).
#pragma once

extern "C" {

// Gives C++ the Fortran entry points for dense, banded and symmetric solves, for eigenvalue
// problems and for a few vector and matrix kernels. Systems are solved in two steps: a
// factorization overwrites the matrix (dgetrf_, dpotrf_, dgbtrf_, dpbtrf_), then the matching
// solve routine reads those factors, with the same pivots where there are any, and overwrites the
// right-hand side. The LAPACK drivers report through info: 0 is success, negative names a bad
// argument, positive a numerical failure. The unsigned long arguments at the end are the lengths
// of the character arguments, passed by value.
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
// Works on the factors from dgetrf_ but needs the norm of the matrix before factoring, so anorm
// has to be taken (dlange_ can do it) before dgetrf_ overwrites a. An rcond near 0 means a nearly
// singular matrix.
void dgecon_(const char* norm, const int* n, const double* a, const int* lda, const double* anorm,
             double* rcond, double* work, int* iwork, int* info, unsigned long norm_len);
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda,
             const int* ipiv, double* b, const int* ldb, int* info, unsigned long trans_len);
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info,
             unsigned long uplo_len);
void dpotrs_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
             double* b, const int* ldb, int* info, unsigned long uplo_len);
// Row exchanges widen the upper band, so ab needs kl extra rows on top: ldab is at least 2*kl + ku
// + 1. With kl = ku = 2 that is 7 rows, and the diagonal sits on row 5.
void dgbtrf_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv,
             int* info);
void dgbtrs_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab,
             const int* ldab, const int* ipiv, double* b, const int* ldb, int* info, unsigned long trans_len);
void dgbcon_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab,
             const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info,
             unsigned long norm_len);
// No pivoting takes place, so kd + 1 rows are enough. A positive info means the matrix is not
// positive definite, and the factor is then incomplete.
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             unsigned long uplo_len);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
             double* b, const int* ldb, int* info, unsigned long uplo_len);
// Hager and Higham's estimate of the 1-norm of a matrix B by reverse
// communication: kase 1 asks for x := B x, kase 2 for x := B^T x.
void dlacn2_(const int* n, double* v, double* x, int* isgn, double* est, int* kase, int* isave);
// Both bands are overwritten, so a caller that still needs them must keep copies. An info above n
// says that the second matrix is not positive definite, not that the iteration failed.
void dsbgvd_(const char* jobz, const char* uplo, const int* n, const int* ka, const int* kb, double* ab,
             const int* ldab, double* bb, const int* ldbb, double* w, double* z, const int* ldz, double* work,
             const int* lwork, int* iwork, const int* liwork, int* info, unsigned long jobz_len,
             unsigned long uplo_len);
double dlange_(const char* norm, const int* m, const int* n, const double* a, const int* lda,
               double* work, unsigned long norm_len);
// An eigenvalue is (alphar + i alphai) / beta, left undivided because beta may be 0; test it
// before dividing.
void dggev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda,
            double* b, const int* ldb, double* alphar, double* alphai, double* beta, double* vl,
            const int* ldvl, double* vr, const int* ldvr, double* work, const int* lwork,
            int* info, unsigned long jobvl_len, unsigned long jobvr_len);
void dsygvd_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
             const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
             int* iwork, const int* liwork, int* info, unsigned long jobz_len,
             unsigned long uplo_len);
// Expects b to hold the Cholesky factor from dpotrf_ already, with the same uplo, not the matrix
// itself.
void dsygst_(const int* itype, const char* uplo, const int* n, double* a, const int* lda, const double* b,
             const int* ldb, int* info, unsigned long uplo_len);
void dsyevd_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w, double* work,
             const int* lwork, int* iwork, const int* liwork, int* info, unsigned long jobz_len,
             unsigned long uplo_len);

double ddot_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
void daxpy_(const int* n, const double* alpha, const double* x, const int* incx, double* y,
            const int* incy);
void dscal_(const int* n, const double* alpha, double* x, const int* incx);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb, unsigned long side_len,
            unsigned long uplo_len, unsigned long transa_len, unsigned long diag_len);
void dtbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
            const int* lda, double* x, const int* incx, unsigned long uplo_len, unsigned long trans_len,
            unsigned long diag_len);
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc, unsigned long transa_len, unsigned long transb_len);
// The index returned counts from 1, and is 0 when n is below 1; take 1 off before using it on a
// C++ array.
int idamax_(const int* n, const double* x, const int* incx);

}  // extern "C"

/*
 * Transforms a text through its base point and its placement matrix.
 */
#include <string>

#include "seam/host_entity.h"

void CEntText::TransformOwn(const CMatrix2d& matrix, int) {
  m_ptBase = matrix.Apply(m_ptBase);
  m_matPlace.Multiply(matrix);
}

-- 21. Every kept open item equals the sums of its legs, and every item with legs is kept.
SELECT '21 open item amounts', o.Party_Kind || ' ' || o.Party_ID || ' item ' || o.Inv_No || ' keeps open '
       || o.Open_Cur || ' (' || o.Open_Local || ' local, ' || o.Settled_Cur || ' settled, from '
       || COALESCE(o.Inv_Date, '-') || ') but its legs sum to ' || COALESCE(v.Open_Cur, 0) || ' ('
       || COALESCE(v.Open_Local, 0) || ' local, ' || COALESCE(v.Settled_Cur, 0) || ' settled, from '
       || COALESCE(v.Inv_Date, '-') || ')'
FROM Open_Item_T o LEFT JOIN v_Open_Item v
  ON v.Party_Kind = o.Party_Kind AND v.Party_ID = o.Party_ID AND v.Inv_No = o.Inv_No
WHERE v.Party_ID IS NULL OR o.Open_Cur IS NOT v.Open_Cur OR o.Open_Local IS NOT v.Open_Local
   OR o.Settled_Cur IS NOT v.Settled_Cur OR o.Inv_Date IS NOT v.Inv_Date
UNION ALL
SELECT '21 open item amounts', v.Party_Kind || ' ' || v.Party_ID || ' item ' || v.Inv_No || ' has legs but is not kept'
FROM v_Open_Item v
WHERE NOT EXISTS (SELECT 1 FROM Open_Item_T o
                  WHERE o.Party_Kind = v.Party_Kind AND o.Party_ID = v.Party_ID AND o.Inv_No = v.Inv_No)
